/*
 * Gives status names and UTC time texts for the configuration types.
 */
#include "platform/services/RemoteConfig.h"

#include <array>
#include <ctime>

namespace cp {

std::string_view DependencyStatusName(DependencyStatus status) {
  static constexpr std::array<std::string_view, 8> kNames{
      "Available",           "UnavailableDisabled",   "UnavailableInvalid",
      "UnavailableMissing",  "UnavailablePermission", "UnavailableUpdateRequired",
      "UnavailableUpdating", "UnavailableOther"};
  // A value outside the enum, such as a cast 8 or a negative one that wraps to a huge index, gives
  // "Unknown".
  const auto index = size_t(status);
  return index < kNames.size() ? kNames[index] : std::string_view("Unknown");
}

std::string FormatDateTime(ConfigInfo::Time time) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
  std::tm parts{};
  gmtime_r(&seconds, &parts);
  // The format makes 19 characters for a four-digit year, plus the terminator.
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
  return text;
}

}  // namespace cp
