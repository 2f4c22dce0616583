#include "app/PlayOptions.h"

#include <cmath>
#include <stdexcept>

namespace catpack {
namespace {

double Seconds(const std::string& flag, const std::string& text) {
  std::size_t used = 0;
  double value = 0;
  try {
    value = std::stod(text, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  if (used != text.size() || !std::isfinite(value) || value < 0)
    throw std::invalid_argument(flag + ": expected seconds (a number, 0 or more), got \"" + text + "\"");
  return value;
}

int Pixels(const std::string& flag, const std::string& text) {
  double value = Seconds(flag, text);
  if (value < 160 || value > 16384 || value != std::floor(value))
    throw std::invalid_argument(flag + ": expected a whole number of pixels from 160 to 16384");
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

PlayOptions PlayOptions::Parse(const std::vector<std::string>& args) {
  PlayOptions options;
  std::vector<double> times;
  std::vector<std::string> timeTexts;  // as given, for messages
  std::string exitText;
  std::vector<std::filesystem::path> files;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    auto value = [&]() -> const std::string& {
      if (i + 1 >= args.size()) throw std::invalid_argument(flag + ": a value must follow");
      return args[++i];
    };
    if (flag == "--data-dir") {
      options.dataDir = value();
    } else if (flag == "--scenario") {
      options.scenario = value();
    } else if (flag == "--screenshot-at") {
      timeTexts.push_back(value());
      times.push_back(Seconds(flag, timeTexts.back()));
    } else if (flag == "--screenshot") {
      files.emplace_back(value());
    } else if (flag == "--exit-after") {
      exitText = value();
      options.exitAfter = Seconds(flag, exitText);
    } else if (flag == "--size") {
      const std::string& size = value();
      auto x = size.find('x');
      if (x == std::string::npos)
        throw std::invalid_argument("--size: expected WIDTHxHEIGHT, got \"" + size + "\"");
      options.width = Pixels(flag, size.substr(0, x));
      options.height = Pixels(flag, size.substr(x + 1));
    } else if (flag == "--software") {
      options.software = true;
    } else if (flag == "--hidden") {
      options.hidden = true;
    } else if (flag == "--lang") {
      options.lang = value();
      if (options.lang != "zh" && options.lang != "en")
        throw std::invalid_argument("--lang: expected zh or en, got \"" + options.lang + "\"");
    } else if (flag == "--screenshot-window") {
      options.windowShots = true;
    } else if (flag == "--stats") {
      options.stats = true;
    } else {
      throw std::invalid_argument("unknown argument \"" + flag + "\"");
    }
  }
  if (times.size() != files.size())
    throw std::invalid_argument("each --screenshot-at needs one --screenshot (" +
                                std::to_string(times.size()) + " times, " + std::to_string(files.size()) +
                                " files)");
  for (std::size_t i = 0; i < times.size(); ++i) {
    // The window would close before the picture is taken.
    if (options.exitAfter && times[i] > *options.exitAfter)
      throw std::invalid_argument("--screenshot-at " + timeTexts[i] + " comes after --exit-after " +
                                  exitText + ": the window closes before that");
    options.shots.push_back({times[i], files[i]});
  }
  return options;
}

}  // namespace catpack
