#pragma once
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "game/course/LoadExcel.h"
#include "platform/content/ContentLibrary.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/World.h"

namespace catpack::testing {

// A fresh temporary asset folder for one test, with the error log lines collected.
class ResourceFolder {
 public:
  ResourceFolder()
      : root(std::filesystem::temp_directory_path() /
             ("catpack_csv_" + std::to_string(::getpid()) + "_" + std::to_string(counter++))),
        assets(root) {
    std::filesystem::create_directories(root / "resources");
    sink = cp::Log::AddSink([this](cp::LogLevel level, std::string_view line) {
      if (level == cp::LogLevel::Error) errors.emplace_back(line);
    });
  }
  ~ResourceFolder() {
    cp::Log::RemoveSink(sink);
    std::filesystem::remove_all(root);
  }
  ResourceFolder(const ResourceFolder&) = delete;
  ResourceFolder& operator=(const ResourceFolder&) = delete;

  void Write(const std::string& fileName, std::string_view text) const {
    std::ofstream(root / "resources" / fileName, std::ios::binary) << text;
  }
  const std::filesystem::path& Root() const { return root; }
  const cp::Resources& Assets() const { return assets; }

  std::vector<std::string> errors;

 private:
  static inline int counter = 0;
  std::filesystem::path root;
  cp::Resources assets;
  int sink = 0;
};

// The level table as the game holds it: a component in a world whose content library owns `assetFolder`.
struct LevelTable {
  explicit LevelTable(const std::filesystem::path& assetFolder) : content(assetFolder) {
    world.Provide(content);
  }

  cp::ContentLibrary content;
  cp::World world;
  LoadExcel& loader = world.BuildObject("LevelTable").Add<LoadExcel>();
};

}  // namespace catpack::testing
