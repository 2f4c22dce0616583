#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace cp {

// The whole content of a regular file, byte for byte, or nothing when it cannot be opened or read to its
// end, is not a regular file (a folder, a FIFO, a device) or holds more than `maxBytes`.
std::optional<std::string> ReadFileText(const std::filesystem::path& path, std::size_t maxBytes = 64 << 20);

}  // namespace cp
