#pragma once
#include "app/Affine2.h"
#include "platform/core/Math.h"

namespace cp {

// The orthographic game camera: world units (y up) to reference-screen pixels (1920x1080, y down).
// Centred at (0, 0) with a half-height of 10.5 units, so a 16:9 canvas shows x from about -18.7 to 18.7.
class WorldCamera {
 public:
  static constexpr float kDefaultHalfHeight = 10.5f;

  WorldCamera(Vec2 center = {}, float halfHeight = kDefaultHalfHeight, Vec2 screenSize = {1920, 1080});

  Vec2 WorldToScreen(Vec2 world) const { return view.Apply(world); }
  Vec2 ScreenToWorld(Vec2 screen) const;
  // Reference pixels per world unit.
  float PixelsPerUnit() const { return pixelsPerUnit; }
  float HalfWidth() const { return halfHeight * screenSize.x / screenSize.y; }
  float HalfHeight() const { return halfHeight; }
  Vec2 Center() const { return center; }
  // The whole world-to-screen map (for drawing through a model transform).
  const Affine2& View() const { return view; }

 private:
  Vec2 center;
  float halfHeight;
  Vec2 screenSize;
  float pixelsPerUnit;
  Affine2 view;
};

}  // namespace cp
