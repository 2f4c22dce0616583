#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace cp {

// Text resources by name: assets/resources/<name>.<any extension>. The asset root is the folder
// AssetSearch finds (else ./assets), or the one set at start-up.
class Resources {
 public:
  static void SetRoot(std::filesystem::path root);
  static const std::filesystem::path& Root();

  // The text of resource `name`, or nothing when no such resource exists.
  static std::optional<std::string> Text(std::string_view name);
  // Reads a file below the asset root (e.g. "scenes/run.json").
  static std::optional<std::string> File(std::string_view relativePath);
};

}  // namespace cp
