#include "runner/AutoplayCommand.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

#include "platform/content/ContentError.h"
#include "platform/core/Log.h"
#include "runner/AutoplayTable.h"
#include "runner/SessionStatics.h"

namespace catpack {
namespace {

struct AutoplayArgs {
  long runs = 1;
  unsigned seed = 0;
  AutoplayRun::Options run;
};

int AutoplayUsage() {
  std::fprintf(stderr,
               "usage: catpack autoplay [--runs N] [--seed S] [--part NAME] [--taps perfect|random] "
               "[--max-seconds S]\n");
  return 2;
}

bool ParseNumber(const char* text, long min, long max, long& out) {
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  if (!*text || *end || value < min || value > max) return false;
  out = value;
  return true;
}

bool ParseArgs(int argc, char** argv, AutoplayArgs& args) {
  for (int i = 0; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (i + 1 >= argc) return false;
    const char* value = argv[++i];
    long number = 0;
    if (arg == "--runs" && ParseNumber(value, 1, 1000000, number))
      args.runs = number;
    else if (arg == "--seed" && ParseNumber(value, 0, 0xffffffffL, number))
      args.seed = unsigned(number);
    else if (arg == "--max-seconds" && ParseNumber(value, 1, 86400, number))
      args.run.maxSeconds = double(number);
    else if (arg == "--part" && *value)
      args.run.part = value;
    else if (arg == "--taps" && std::string_view(value) == "perfect")
      args.run.taps = AutoplayBot::Taps::Perfect;
    else if (arg == "--taps" && std::string_view(value) == "random")
      args.run.taps = AutoplayBot::Taps::Random;
    else
      return false;
  }
  return true;
}

// Resident memory of this process, for the progress lines of long batches; 0 where unknown.
long ResidentKilobytes() {
  std::FILE* statm = std::fopen("/proc/self/statm", "r");
  if (!statm) return 0;
  long pages = 0, resident = 0;
  const bool read = std::fscanf(statm, "%ld %ld", &pages, &resident) == 2;
  std::fclose(statm);
  return read ? resident * (::sysconf(_SC_PAGESIZE) / 1024) : 0;
}

}  // namespace

int AutoplayCommand(int argc, char** argv) {
  AutoplayArgs args;
  if (!ParseArgs(argc, argv, args)) return AutoplayUsage();
  // The game's log lines would drown the table; the runs' results say what matters.
  const int quiet = cp::Log::AddSink([](cp::LogLevel, std::string_view) {});
  const SessionStatics statics;
  AutoplayTable table;
  bool allPassed = true;
  try {
    for (long i = 0; i < args.runs; ++i) {
      statics.Restore();
      args.run.seed = args.seed + unsigned(i);
      const auto result = AutoplayRun(args.run).Play();
      table.Add(args.run.seed, result);
      allPassed = allPassed && result.partPassed;
      if (args.runs >= 20 && (i + 1) % 10 == 0)
        std::fprintf(stderr, "autoplay: %ld of %ld runs, resident %ld kB\n", i + 1, args.runs,
                     ResidentKilobytes());
    }
  } catch (const cp::ContentError& error) {
    cp::Log::RemoveSink(quiet);
    std::fprintf(stderr, "catpack autoplay: %s\n", error.what());
    return 1;
  }
  cp::Log::RemoveSink(quiet);
  table.Write(std::cout, !args.run.part.empty());
  return args.run.part.empty() || allPassed ? 0 : 1;
}

}  // namespace catpack
