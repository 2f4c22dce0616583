#include "CommandRun.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace catpack::test {
namespace {

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

CommandOutput RunCommand(const std::string& command, const std::filesystem::path& folder) {
  TempFolder streams("streams");
  const auto out = streams.Path() / "out", err = streams.Path() / "err";
  std::string line = command + " > " + out.string() + " 2> " + err.string();
  if (!folder.empty()) line = "cd " + folder.string() + " && " + line;
  const int status = std::system(line.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadAll(out), ReadAll(err)};
}

TempFolder::TempFolder(const std::string& name) {
  static int made = 0;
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
