#include "platform/core/Resources.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace cp {
namespace {

std::filesystem::path& RootPath() {
  static std::filesystem::path root = [] {
    const char* env = std::getenv("CATPACK_ASSETS");
    return std::filesystem::path(env && *env ? env : "assets");
  }();
  return root;
}

std::optional<std::string> ReadWhole(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

void Resources::SetRoot(std::filesystem::path root) {
  RootPath() = std::move(root);
}

const std::filesystem::path& Resources::Root() {
  return RootPath();
}

std::optional<std::string> Resources::Text(std::string_view name) {
  std::error_code error;
  const auto folder = RootPath() / "resources";
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.is_regular_file() && entry.path().stem() == name) return ReadWhole(entry.path());
  }
  return std::nullopt;
}

std::optional<std::string> Resources::File(std::string_view relativePath) {
  return ReadWhole(RootPath() / relativePath);
}

}  // namespace cp
