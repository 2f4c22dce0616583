/*
 * Converts between world units and screen pixels for a camera centred on its object. Both
 * directions go through fractions of the view and flip y, since world y points up and screen y
 * down. halfHeight must not be zero, because WorldToScreen divides by it.
 */
#include "platform/render/Camera.h"

#include "platform/content/Fields.h"
#include "platform/core/World.h"

namespace cp {

void Camera::Describe(Fields& fields) {
  fields.Add("halfHeight", &Camera::halfHeight);
}

Camera* Camera::Main(const World& world) {
  for (auto& object : world.Objects())
    if (auto* camera = object->Get<Camera>(); camera && camera->IsLive()) return camera;
  return nullptr;
}

Vec2 Camera::WorldToScreen(Vec3 world) const {
  const Vec3 centre = GetObject().Position();
  const float halfWidth = HalfWidth();
  const float u = (world.x - centre.x + halfWidth) / (2 * halfWidth);
  // With the centre at y 0 and halfHeight 10.5, world y 10.5 gives v 0, the top edge, and -10.5
  // gives 1.
  const float v = (centre.y - world.y + halfHeight) / (2 * halfHeight);
  return {u * PixelWidth(), v * PixelHeight()};
}

Vec3 Camera::ScreenToWorld(Vec2 screen) const {
  const Vec3 centre = GetObject().Position();
  const float u = screen.x / PixelWidth() - 0.5f;
  const float v = screen.y / PixelHeight() - 0.5f;
  return {centre.x + u * 2 * HalfWidth(), centre.y - v * 2 * halfHeight, 0};
}

Rect Camera::ViewBounds() const {
  const Vec3 centre = GetObject().Position();
  return {{centre.x - HalfWidth(), centre.y - halfHeight}, {centre.x + HalfWidth(), centre.y + halfHeight}};
}

}  // namespace cp
