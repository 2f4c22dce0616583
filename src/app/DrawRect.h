#pragma once

namespace cp {

// An axis-aligned rectangle to draw, from its minimum corner (x, y) and its size, in whatever space it is
// drawn in.
struct DrawRect {
  float x = 0, y = 0, w = 0, h = 0;
};

}  // namespace cp
