// A stored-settings file is whatever the disk holds: its reader must give entries or say what was wrong,
// never crash, and keep only values the store can hold.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/storage/FileStoredSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto contents = cp::FileStoredSettings::Read(text);
  if (!contents.badValues.empty() && contents.problem.empty()) __builtin_trap();
  for (const auto& [key, value] : contents.entries) {
    if (const float* number = std::get_if<float>(&value); number && !std::isfinite(*number)) __builtin_trap();
  }
  for (const auto& line : contents.badValues)
    if (line.size() > 200) __builtin_trap();  // a bad value is named, never copied whole into the log
  return 0;
}
