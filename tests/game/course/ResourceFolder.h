#pragma once
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace catpack::testing {

// Points the resource root at a fresh temporary folder for one test and collects error log lines.
class ResourceFolder {
 public:
  ResourceFolder() : previousRoot(cp::Resources::Root()) {
    root = std::filesystem::temp_directory_path() /
           ("catpack_csv_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::create_directories(root / "resources");
    cp::Resources::SetRoot(root);
    sink = cp::Log::AddSink([this](cp::LogLevel level, std::string_view line) {
      if (level == cp::LogLevel::Error) errors.emplace_back(line);
    });
  }
  ~ResourceFolder() {
    cp::Log::RemoveSink(sink);
    cp::Resources::SetRoot(previousRoot);
    std::filesystem::remove_all(root);
  }
  ResourceFolder(const ResourceFolder&) = delete;
  ResourceFolder& operator=(const ResourceFolder&) = delete;

  void Write(const std::string& fileName, std::string_view text) const {
    std::ofstream(root / "resources" / fileName, std::ios::binary) << text;
  }

  std::vector<std::string> errors;

 private:
  static inline int counter = 0;
  std::filesystem::path previousRoot;
  std::filesystem::path root;
  int sink = 0;
};

}  // namespace catpack::testing
