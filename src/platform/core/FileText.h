#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace cp {

// The whole content of a file, byte for byte, or nothing when it cannot be opened or read to its end.
std::optional<std::string> ReadFileText(const std::filesystem::path& path);

}  // namespace cp
