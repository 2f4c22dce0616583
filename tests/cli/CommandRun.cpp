/*
 * Runs shell commands with both output streams redirected to files and reads those back once the
 * command has ended. The files sit in a TempFolder of their own, which is deleted only after the
 * result has been built.
 */
#include "CommandRun.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/core/FileText.h"

namespace catpack::test {

CommandOutput RunCommand(const std::string& command, const std::filesystem::path& folder) {
  TempFolder streams("streams");
  const auto out = streams.Path() / "out", err = streams.Path() / "err";
  std::string line = command + " > " + out.string() + " 2> " + err.string();
  // With && a failed cd skips the command and its status becomes the exit code.
  if (!folder.empty()) line = "cd " + folder.string() + " && " + line;
  const int status = std::system(line.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, cp::ReadFileText(out).value_or(""),
          cp::ReadFileText(err).value_or("")};
}

TempFolder::TempFolder(const std::string& name) {
  static int made = 0;
  // The process id keeps parallel test programs apart, the counter folders of one name.
  path = std::filesystem::temp_directory_path() /
         ("catpack-" + name + "-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
  std::filesystem::remove_all(path);
  std::filesystem::create_directories(path);
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

}  // namespace catpack::test
