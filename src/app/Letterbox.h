#pragma once
#include "platform/core/Math.h"

namespace cp {

// Fits a fixed-aspect reference canvas into a window of any shape: uniform scale, centred, bars on the
// two sides that are too long. Maps points both ways between reference pixels and window pixels.
class Letterbox {
 public:
  Letterbox() = default;
  Letterbox(Vec2 referenceSize, Vec2 windowSize);

  Vec2 ToWindow(Vec2 reference) const { return offset + reference * scale; }
  Vec2 ToReference(Vec2 window) const { return (window - offset) * (1.0f / scale); }
  // True when the window point lies on the canvas (not on a bar).
  bool OnCanvas(Vec2 window) const;

  float Scale() const { return scale; }
  // Top-left corner and size of the canvas in window pixels.
  Vec2 Offset() const { return offset; }
  Vec2 Size() const { return referenceSize * scale; }

 private:
  Vec2 referenceSize{1, 1};
  float scale = 1;
  Vec2 offset;
};

}  // namespace cp
