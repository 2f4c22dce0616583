/*
 * Finds and reads text below `root`; both methods leave the reading itself to ReadFileText.
 */
#include "platform/core/Resources.h"

#include "platform/core/FileText.h"

namespace cp {

std::optional<std::string> Resources::Text(std::string_view name) const {
  std::error_code error;
  // With the error code, a missing folder gives an empty loop, and so no text, instead of an
  // exception.
  for (const auto& entry : std::filesystem::directory_iterator(root / "resources", error)) {
    if (entry.is_regular_file() && entry.path().stem() == name) return ReadFileText(entry.path());
  }
  return std::nullopt;
}

std::optional<std::string> Resources::File(std::string_view relativePath) const {
  return ReadFileText(root / relativePath);
}

}  // namespace cp
