#include "platform/core/Resources.h"

#include "platform/core/AssetSearch.h"
#include "platform/core/FileText.h"

namespace cp {
namespace {

std::filesystem::path& RootPath() {
  // A program that finds no asset folder works below ./assets; the command refuses to start before that.
  static std::filesystem::path root =
      AssetSearch::ForThisProgram().Found().value_or(std::filesystem::path("assets"));
  return root;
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
    if (entry.is_regular_file() && entry.path().stem() == name) return ReadFileText(entry.path());
  }
  return std::nullopt;
}

std::optional<std::string> Resources::File(std::string_view relativePath) {
  return ReadFileText(RootPath() / relativePath);
}

}  // namespace cp
