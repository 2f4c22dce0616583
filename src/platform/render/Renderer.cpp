/*
 * Holds an object's look as plain data and answers whether it is in view. OnCreate turns the
 * colour text into the tint, and the visibility checks compare the box, after the object's
 * transform, with a camera's view.
 */
#include "platform/render/Renderer.h"

#include "platform/content/Fields.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/ColorField.h"

namespace cp {

void Renderer::Describe(Fields& fields) {
  fields.Add("shape", &Renderer::shape);
  fields.Add("color", &Renderer::color);
  fields.Add("order", &Renderer::order);
  fields.Add("size", &Renderer::size);
  fields.Add("offset", &Renderer::offset);
}

void Renderer::OnCreate() {
  // Changing `color` after this does not change the tint; SetColor does.
  tint = ColorField::Read(color, *this, "color");
}

Rect Renderer::WorldBounds() const {
  const Object& object = GetObject();
  const Vec2 half{size.x / 2, size.y / 2};
  // All four corners are needed because a turned box can reach furthest at any of them: a 2 by 2
  // box turned 45 degrees at scale 1 is about 2.83 wide.
  const Vec2 corners[] = {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
  const Vec2 first = object.TransformPoint(Vec3(offset + corners[0])).XY();
  // Starts at a real corner, since a rectangle starting at zero would pull the world origin into
  // the bounds.
  Rect bounds{first, first};
  for (const Vec2& corner : corners) bounds.Include(object.TransformPoint(Vec3(offset + corner)).XY());
  return bounds;
}

bool Renderer::IsVisible() const {
  const Camera* camera = Camera::Main(GetWorld());
  return camera && IsVisibleFrom(*camera);
}

bool Renderer::IsVisibleFrom(const Camera& camera) const {
  return IsLive() && WorldBounds().Overlaps(camera.ViewBounds());
}

}  // namespace cp
