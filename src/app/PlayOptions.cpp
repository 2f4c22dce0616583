/*
 * Turns the command line of the play command into a PlayOptions, or throws UsageError. Parse first
 * gathers flags in whatever order they come, converting numbers through Seconds and Pixels, and
 * only then checks what depends on several flags together: that screenshot times and files pair
 * up, and that no picture is due after the window closes.
 */
#include "app/PlayOptions.h"

#include <cmath>

#include "runner/CommandLine.h"

namespace catpack {
namespace {

// stod stops quietly at the first character it cannot use, so the count of characters read is
// compared with the whole text: "5s" reads 1 of 2 and is refused. The finite check is needed
// because stod also accepts "inf" and "nan".
double Seconds(const std::string& flag, const std::string& text) {
  std::size_t used = 0;
  double value = 0;
  try {
    value = std::stod(text, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  if (used != text.size() || !std::isfinite(value) || value < 0)
    throw UsageError(flag + ": expected seconds (a number, 0 or more), got \"" + text + "\"");
  return value;
}

int Pixels(const std::string& flag, const std::string& text) {
  double value = Seconds(flag, text);
  // The range is checked before the cast, so the conversion to int cannot overflow; the floor
  // comparison turns away fractions such as 1280.5.
  if (value < 160 || value > 16384 || value != std::floor(value))
    throw UsageError(flag + ": expected a whole number of pixels from 160 to 16384");
  return int(value);
}

}  // namespace

const char* PlayOptions::Usage() {
  return "usage: catpack play [--data-dir DIR] [--scenario FILE] [--screenshot-at SECONDS --screenshot "
         "OUT.png]...\n"
         "                    [--exit-after SECONDS] [--size WIDTHxHEIGHT] [--software] [--hidden] "
         "[--stats]\n"
         "                    [--lang zh|en] [--screenshot-window]\n";
}

PlayOptions PlayOptions::Parse(int argc, char** argv) {
  PlayOptions options;
  std::vector<double> times;
  // Grows in step with times, so one index serves both.
  std::vector<std::string> timeTexts;  // as given, for messages
  std::string exitText;
  std::vector<std::filesystem::path> files;
  CommandLine line(argc, argv);
  while (line.Next()) {
    const std::string flag = line.Arg();
    if (flag == "--data-dir") {
      options.dataDir = line.Value();
    } else if (flag == "--scenario") {
      options.scenario = line.Value();
    } else if (flag == "--screenshot-at") {
      timeTexts.push_back(line.Value());
      times.push_back(Seconds(flag, timeTexts.back()));
    } else if (flag == "--screenshot") {
      files.emplace_back(line.Value());
    } else if (flag == "--exit-after") {
      exitText = line.Value();
      options.exitAfter = Seconds(flag, exitText);
    } else if (flag == "--size") {
      const std::string& size = line.Value();
      // Splits at the first x: "1280x720" gives "1280" and "720". A second x stays in the height
      // text, which Seconds then refuses.
      auto x = size.find('x');
      if (x == std::string::npos) throw UsageError("--size: expected WIDTHxHEIGHT, got \"" + size + "\"");
      options.width = Pixels(flag, size.substr(0, x));
      options.height = Pixels(flag, size.substr(x + 1));
    } else if (flag == "--software") {
      options.software = true;
    } else if (flag == "--hidden") {
      options.hidden = true;
    } else if (flag == "--lang") {
      options.lang = line.OneOf({"zh", "en"});
    } else if (flag == "--screenshot-window") {
      options.windowShots = true;
    } else if (flag == "--stats") {
      options.stats = true;
    } else {
      throw UsageError("unknown argument \"" + flag + "\"");
    }
  }
  // Times and files are matched by position, the first time with the first file, so the two flags
  // need not stand next to each other. Checking waits until all arguments are read because
  // --exit-after may follow the screenshots it limits. A picture at exactly the exit time is
  // allowed: PlayLoop takes screenshots before it tests for the exit.
  if (times.size() != files.size())
    throw UsageError("each --screenshot-at needs one --screenshot (" + std::to_string(times.size()) +
                     " times, " + std::to_string(files.size()) + " files)");
  for (std::size_t i = 0; i < times.size(); ++i) {
    // The window would close before the picture is taken.
    if (options.exitAfter && times[i] > *options.exitAfter)
      throw UsageError("--screenshot-at " + timeTexts[i] + " comes after --exit-after " + exitText +
                       ": the window closes before that");
    options.shots.push_back({times[i], files[i]});
  }
  return options;
}

}  // namespace catpack
