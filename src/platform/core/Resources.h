#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace cp {

// The files of one asset folder: text resources by name (resources/<name>.<any extension>) and files by
// their path below the folder. Each content library has one, for its own folder.
class Resources {
 public:
  explicit Resources(std::filesystem::path root) : root(std::move(root)) {}

  const std::filesystem::path& Root() const { return root; }

  // The text of resource `name`, or nothing when no such resource exists.
  std::optional<std::string> Text(std::string_view name) const;
  // Reads a file below the folder (e.g. "skeletons/cat.json").
  std::optional<std::string> File(std::string_view relativePath) const;

 private:
  std::filesystem::path root;
};

}  // namespace cp
