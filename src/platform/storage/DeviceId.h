#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace cp {

// A random identifier made once per install and kept in the data directory: 32 lowercase hex digits.
class DeviceId {
 public:
  static constexpr const char* kFileName = "device_id";

  // The id kept in <dataDir>/device_id; a missing one is made and kept, a corrupt one replaced (and logged).
  // When it cannot be kept (or `dataDir` is empty: no data folder) the new id is still returned, for this
  // session.
  static std::string LoadOrCreate(const std::filesystem::path& dataDir);

  static std::string MakeRandom();
  static bool IsValid(std::string_view text);
};

}  // namespace cp
