#pragma once
#include <string>

namespace catpack {

// The placements ads are shown at, as the ad service and the analytics events name them: the run's end
// (game over, revive) and the pause panel.
inline constexpr const char* kEndScreenPlacement = "end_screen";
inline constexpr const char* kGamePausedPlacement = "game_paused";

// Whether `placement` is one of the two.
inline bool IsKnownPlacement(const std::string& placement) {
  return placement == kEndScreenPlacement || placement == kGamePausedPlacement;
}

}  // namespace catpack
