#pragma once
#include "platform/core/Math.h"

namespace cp {

// The reference screen every screen-space value uses: touches, UI rects and camera projections are in its
// pixels, x to the right and y down from the top-left corner. Frontends scale their window to it.
struct Screen {
  static constexpr float kWidth = 1920;
  static constexpr float kHeight = 1080;
  static constexpr Vec2 Centre() { return {kWidth / 2, kHeight / 2}; }
};

}  // namespace cp
