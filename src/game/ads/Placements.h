#pragma once
#include <string>

namespace catpack {

// The placements ads are shown at, as the ad service and the analytics events name them: the run's end
// (game over, revive) and the pause panel.
inline constexpr const char* kEndScreenPlacement = "end_screen";
inline constexpr const char* kGamePausedPlacement = "game_paused";

// The placement `text` names, or null when it is neither of the two.
inline const char* KnownPlacement(const std::string& text) {
  for (const char* placement : {kEndScreenPlacement, kGamePausedPlacement})
    if (text == placement) return placement;
  return nullptr;
}

}  // namespace catpack
