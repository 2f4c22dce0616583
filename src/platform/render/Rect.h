#pragma once
#include <algorithm>

#include "platform/core/Math.h"

namespace cp {

// An axis-aligned rectangle from `min` to `max` (screen pixels or world units, by use).
struct Rect {
  Vec2 min, max;

  static Rect FromCentre(Vec2 centre, Vec2 size) {
    return {{centre.x - size.x / 2, centre.y - size.y / 2}, {centre.x + size.x / 2, centre.y + size.y / 2}};
  }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  Vec2 Centre() const { return {(min.x + max.x) / 2, (min.y + max.y) / 2}; }
  // Edges count as inside.
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  // The two share some area; rectangles that only touch along an edge do not overlap.
  bool Overlaps(const Rect& other) const {
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
  }
  // Grows to take in `point`.
  void Include(Vec2 point) {
    min = {std::min(min.x, point.x), std::min(min.y, point.y)};
    max = {std::max(max.x, point.x), std::max(max.y, point.y)};
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace cp
