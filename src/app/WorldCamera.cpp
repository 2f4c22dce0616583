#include "app/WorldCamera.h"

namespace cp {

WorldCamera::WorldCamera(Vec2 center, float halfHeight, Vec2 screenSize)
    : center(center), halfHeight(halfHeight), screenSize(screenSize) {
  pixelsPerUnit = screenSize.y / (2 * halfHeight);
  // Flip y, scale, and put the camera centre at the middle of the screen.
  view = {pixelsPerUnit,
          0,
          0,
          -pixelsPerUnit,
          screenSize.x * 0.5f - center.x * pixelsPerUnit,
          screenSize.y * 0.5f + center.y * pixelsPerUnit};
}

Vec2 WorldCamera::ScreenToWorld(Vec2 screen) const {
  return {center.x + (screen.x - screenSize.x * 0.5f) / pixelsPerUnit,
          center.y - (screen.y - screenSize.y * 0.5f) / pixelsPerUnit};
}

}  // namespace cp
