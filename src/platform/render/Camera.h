#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/input/Screen.h"
#include "platform/render/Rect.h"

namespace cp {

class Fields;

// An orthographic camera looking at the world from its object's position. It shows `halfHeight` world
// units above and below its centre and as much across as the reference screen's 16:9 shape allows.
// Screen points are reference-screen pixels: (0, 0) at the top-left corner, y down.
class Camera : public Component {
 public:
  float halfHeight = 10.5f;

  static void Describe(Fields& fields);
  // The scene's camera: the first live one.
  static Camera* Main(const World& world);

  float PixelWidth() const { return Screen::kWidth; }
  float PixelHeight() const { return Screen::kHeight; }
  float HalfWidth() const { return halfHeight * PixelWidth() / PixelHeight(); }

  Vec2 WorldToScreen(Vec3 world) const;
  // The world point under a screen point, on the plane z = 0.
  Vec3 ScreenToWorld(Vec2 screen) const;
  // The world rectangle in view.
  Rect ViewBounds() const;
};

}  // namespace cp
