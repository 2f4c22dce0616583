#pragma once
#include <filesystem>
#include <string>

namespace catpack::test {

// What a command printed and how it ended.
struct CommandOutput {
  int exitCode = -1;
  std::string out, err;
};

// Runs `command` through the shell in `folder` (the current one when empty) and collects both streams.
CommandOutput RunCommand(const std::string& command, const std::filesystem::path& folder = {});

// A fresh folder under the temporary directory, removed with the object.
class TempFolder {
 public:
  explicit TempFolder(const std::string& name);
  ~TempFolder();
  const std::filesystem::path& Path() const { return path; }

 private:
  std::filesystem::path path;
};

}  // namespace catpack::test
