#pragma once
#include <filesystem>
#include <string>

namespace cp {

// Where the game keeps its files: the --data-dir override, else $XDG_DATA_HOME/catpack, else
// ~/.local/share/catpack.
class DataDirectory {
 public:
  struct Environment {
    std::string xdgDataHome;
    std::string home;
    static Environment FromProcess();
  };

  // Empty when no override is given and neither variable gives a usable (absolute) place.
  static std::filesystem::path Locate(const std::filesystem::path& overridePath, const Environment& env);
  static std::filesystem::path Locate(const std::filesystem::path& overridePath = {}) {
    return Locate(overridePath, Environment::FromProcess());
  }

  // Creates the directory and its parents when missing. Logs the reason (and that the session goes on
  // without stored data) and returns false on failure.
  static bool Ensure(const std::filesystem::path& dir);
};

}  // namespace cp
