#include "app/Letterbox.h"

#include <algorithm>

namespace cp {

Letterbox::Letterbox(Vec2 referenceSize, Vec2 windowSize) : referenceSize(referenceSize) {
  // A zero-sized (minimised) window still gets a usable, invertible mapping.
  float sx = std::max(windowSize.x, 1.0f) / referenceSize.x;
  float sy = std::max(windowSize.y, 1.0f) / referenceSize.y;
  scale = std::min(sx, sy);
  offset = (windowSize - referenceSize * scale) * 0.5f;
}

bool Letterbox::OnCanvas(Vec2 window) const {
  Vec2 r = ToReference(window);
  return r.x >= 0 && r.y >= 0 && r.x <= referenceSize.x && r.y <= referenceSize.y;
}

}  // namespace cp
