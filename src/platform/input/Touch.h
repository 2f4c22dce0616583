#pragma once
#include "platform/core/Math.h"

namespace cp {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

// One finger as a frame sees it. `position` is in reference-screen pixels (see Screen.h).
struct Touch {
  int id = 0;
  Vec2 position;
  TouchPhase phase = TouchPhase::Began;
};

}  // namespace cp
