#pragma once
#include <vector>

#include "platform/core/Math.h"

namespace cp {

// A drawn attachment, in its bone's local space.
struct Shape {
  enum class Kind { Polygon, Circle, Rect };

  Kind kind = Kind::Polygon;
  std::vector<Vec2> points;  // polygon: the outline, at least three points
  Vec2 centre;               // circle and rect
  float radius = 0;          // circle
  Vec2 size;                 // rect: width and height
  float corner = 0;          // rect: corner radius (0 = square corners)
};

}  // namespace cp
