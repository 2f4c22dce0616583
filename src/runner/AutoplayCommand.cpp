/*
 * Turns the words after the command into a batch of bot runs, and the results into output and an
 * exit code. Arguments are parsed and the part name is checked before anything is played, so a
 * refused command line throws before the first run. The batch then plays with the game's log
 * silenced, and its progress goes to standard error so that standard output keeps to the results.
 * A failed batch, a report that cannot be written or a tested part that some run did not pass
 * gives exit code 1.
 */
#include "runner/AutoplayCommand.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>

#include "platform/core/AssetSearch.h"
#include "platform/core/Log.h"
#include "runner/AutoplayBatch.h"
#include "runner/AutoplayReport.h"
#include "runner/AutoplayTable.h"
#include "runner/CommandLine.h"
#include "runner/ContentNames.h"
#include "runner/SessionStatics.h"

namespace catpack {
namespace {

// Just `batch` is handed to the runs; the other fields steer what this command prints and writes
// around them.
struct AutoplayArgs {
  AutoplayBatch::Options batch;
  std::filesystem::path report;
  bool listParts = false;
  bool progressLines = false;  // progress lines even when standard error is no terminal
};

AutoplayArgs ParseArgs(int argc, char** argv) {
  AutoplayArgs args;
  CommandLine line(argc, argv);
  while (line.Next()) {
    // The bounds given to Whole fit the types the values are cast to: a seed may use all 32 bits,
    // while the jobs stay far inside an int. Whoever widens a bound has to look at its cast too.
    const std::string& flag = line.Arg();
    if (flag == "--runs")
      args.batch.runs = line.Whole(1, 1000000);
    else if (flag == "--seed")
      args.batch.seed = unsigned(line.Whole(0, 0xffffffffL));
    else if (flag == "--jobs")
      args.batch.jobs = int(line.Whole(1, 256));
    else if (flag == "--max-seconds")
      args.batch.run.maxSeconds = double(line.Whole(1, 86400));
    else if (flag == "--part")
      args.batch.run.part = line.Value();
    else if (flag == "--taps")
      args.batch.run.taps = line.OneOf({"perfect", "random"}) == "perfect" ? AutoplayBot::Taps::Perfect
                                                                           : AutoplayBot::Taps::Random;
    else if (flag == "--report")
      args.report = line.Value();
    else if (flag == "--list-parts")
      args.listParts = true;
    else if (flag == "--progress")
      args.progressLines = true;
    else
      line.Unknown();
  }
  return args;
}

// Resident memory of this process, for the progress lines of long batches; 0 where unknown.
long ResidentKilobytes() {
  // The second number in statm is the resident size in pages, so it is multiplied by the page size
  // in kB: with pages of 4096 bytes, 300 pages make 300 * 4 = 1200 kB.
  std::FILE* statm = std::fopen("/proc/self/statm", "r");
  if (!statm) return 0;
  long pages = 0, resident = 0;
  const bool read = std::fscanf(statm, "%ld %ld", &pages, &resident) == 2;
  std::fclose(statm);
  return read ? resident * (::sysconf(_SC_PAGESIZE) / 1024) : 0;
}

// On a terminal one line counts the runs in place; asked for, a line every ten runs (the soak script reads
// them); otherwise nothing.
AutoplayBatch::Progress ProgressFor(const AutoplayArgs& args) {
  const long runs = args.batch.runs;
  // The request for lines wins over the terminal check. The last run gets a line even when it is
  // no tenth one: 25 runs report at 10, 20 and 25. `runs` is captured by value because the
  // function outlives this call.
  if (args.progressLines)
    return [runs](long done) {
      if (done % 10 == 0 || done == runs)
        std::fprintf(stderr, "autoplay: %ld of %ld runs, resident %ld kB\n", done, runs, ResidentKilobytes());
    };
  // An empty function stands for no progress; a batch under 20 runs stays quiet even on a
  // terminal.
  if (runs < 20 || !::isatty(STDERR_FILENO)) return {};
  return [runs](long done) {
    std::fprintf(stderr, "\rautoplay: %ld of %ld runs", done, runs);
    // After the last run the count is wiped from its line, so the table starts on an empty one.
    if (done == runs) std::fprintf(stderr, "\r\033[K");
    std::fflush(stderr);
  };
}

}  // namespace

// The defaults in brackets are written out by hand, so a default changed in the options has to be
// changed here too.
const char* AutoplayHelp() {
  return "usage: catpack autoplay [--runs N] [--seed S] [--jobs N] [--part NAME] [--taps perfect|random]\n"
         "                        [--max-seconds S] [--report DIR] [--list-parts] [--progress]\n"
         "The bot plays N headless runs on seeds S, S+1, ... and prints a row per run (distance,\n"
         "coins, fish, largest pack, why each cat was lost) and the means.\n"
         "  --runs N         runs to play (1)\n"
         "  --seed S         the first seed (0)\n"
         "  --jobs N         play the runs in N processes at once; same results, in seed order\n"
         "  --part NAME      every part after the start part is this level part; a run passes when\n"
         "                   the pack gets past it, and the exit code is 1 when one did not\n"
         "  --taps perfect|random   how exactly the bot times its taps (perfect)\n"
         "  --max-seconds S  the longest a run may last, in seconds of real time (600)\n"
         "  --report DIR     also write DIR/index.html with SVG plots: the distance distribution,\n"
         "                   lost cats by cause and by level part, lost cats over distance\n"
         "  --list-parts     print the names of the level parts and stop\n"
         "  --progress       a line every ten runs on standard error, even off a terminal\n";
}

int AutoplayCommand(int argc, char** argv) {
  AutoplayArgs args = ParseArgs(argc, argv);
  const ContentNames names(cp::AssetSearch::FolderOfThisProgram());
  if (args.listParts) {
    for (const auto& part : names.LevelParts()) std::cout << part << '\n';
    return 0;
  }
  // An empty `problem` means the name can be used. The check comes before the log sink is added,
  // so the throw leaves nothing to undo.
  if (!args.batch.run.part.empty())
    if (auto problem = names.LevelPartProblem(args.batch.run.part); !problem.empty())
      throw UsageError("--part: " + problem);
  // The game's log lines would drown the table; the runs' results say what matters.
  const int quiet = cp::Log::AddSink([](cp::LogLevel, std::string_view) {});
  const SessionStatics statics;
  std::vector<AutoplayRun::Result> results;
  try {
    results = AutoplayBatch::Play(args.batch, statics, ProgressFor(args));
  } catch (const std::runtime_error& error) {
    // The sink has to come off on this way out too, or it would stay registered after the command
    // returns.
    cp::Log::RemoveSink(quiet);
    std::fprintf(stderr, "catpack autoplay: %s\n", error.what());
    return 1;
  }
  cp::Log::RemoveSink(quiet);
  AutoplayTable table;
  bool allPassed = true;
  for (std::size_t i = 0; i < results.size(); ++i) {
    // Results are matched to seeds by their place: with --seed 7, the result at i = 2 is labelled
    // 9. This relies on Play returning them in seed order, however many jobs played them.
    table.Add(args.batch.seed + unsigned(i), results[i]);
    allPassed = allPassed && results[i].partPassed;
  }
  table.Write(std::cout, !args.batch.run.part.empty());
  if (!args.report.empty()) {
    std::string error;
    if (!AutoplayReport(args.batch, results).Write(args.report, &error)) {
      std::fprintf(stderr, "catpack autoplay: %s\n", error.c_str());
      return 1;
    }
    std::cout << "report: " << (args.report / "index.html").string() << '\n';
  }
  // Without a part `partPassed` stays false in each run, so `allPassed` says nothing then and the
  // empty name alone gives 0.
  return args.batch.run.part.empty() || allPassed ? 0 : 1;
}

}  // namespace catpack
