#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace catpack {

// The arguments of `catpack play`.
struct PlayOptions {
  struct Shot {
    double at = 0;  // seconds: of the scenario's clock, or of real time without one
    std::filesystem::path file;
  };

  std::filesystem::path dataDir;
  std::filesystem::path scenario;
  std::vector<Shot> shots;
  std::optional<double> exitAfter;
  int width = 1280, height = 720;
  bool software = false;     // SDL's software renderer
  bool hidden = false;       // no visible window
  bool stats = false;        // print start-up time, frame rate and memory at exit
  bool windowShots = false;  // screenshots of the window as shown (its size, bars) instead of the canvas
  std::string lang;          // "zh" or "en"; empty: the system's (or the scenario's) language

  // `argv` starts after the command word. Throws UsageError with a reason naming the argument.
  static PlayOptions Parse(int argc, char** argv);
  static const char* Usage();
};

}  // namespace catpack
