/*
 * Turns a collider into plain geometry in world space, with scale applied and degrees made
 * radians, then into a body's frame, and at last into a Box2D shape held by a store.
 */
#include "platform/physics/ColliderGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "platform/core/Object.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"

namespace cp {
namespace {

// Box2D needs a box with some area; a zero or negative size becomes a sliver.
constexpr float kMinHalfExtent = 0.001f;

float Radians(float degrees) {
  return degrees * std::numbers::pi_v<float> / 180.0f;
}

}  // namespace

ColliderGeometry WorldGeometry(const Collider& collider) {
  const Object::WorldTransform& transform = collider.GetObject().Transform();
  const Vec3 scale = transform.scale;
  const Vec3 center = transform.TransformPoint(Vec3(collider.offset));
  ColliderGeometry geometry;
  geometry.kind = collider.Kind();
  geometry.center.Set(center.x, center.y);
  geometry.angle = Radians(transform.rotation);
  if (geometry.kind == ColliderKind::Box) {
    const Vec2 size = static_cast<const BoxCollider&>(collider).size;
    // The absolute value lets a mirrored object keep a proper box: size 2 at scale -3 gives a half
    // extent of 3.
    geometry.half.Set(std::max(std::abs(size.x * scale.x) / 2, kMinHalfExtent),
                      std::max(std::abs(size.y * scale.y) / 2, kMinHalfExtent));
  } else {
    const float radius = static_cast<const CircleCollider&>(collider).radius;
    // A circle cannot stretch, so the larger scale counts: radius 0.5 at scale (2, -3) gives 1.5.
    // A negative radius becomes 0.
    geometry.radius = std::max(radius, 0.0f) * std::max(std::abs(scale.x), std::abs(scale.y));
  }
  return geometry;
}

ColliderGeometry InFrame(const ColliderGeometry& world, const b2Transform& frame) {
  ColliderGeometry local = world;
  // Applies the inverse of the frame: a centre at (5, 2) seen from an unturned frame at (3, 2) is
  // (2, 0).
  local.center = b2MulT(frame, world.center);
  // An unturned frame's angle is exactly +0 (bodies that keep their rotation are mostly unturned).
  if (!SameBits(frame.q.s, 0.0f) || frame.q.c != 1) local.angle = world.angle - frame.q.GetAngle();
  return local;
}

const b2Shape& RemakeShape(const ColliderGeometry& geometry, ShapeStore& store, bool exact) {
  // MakeShape compares later requests with this record to decide whether the shape can be reused.
  store.made = {geometry, exact};
  store.kind = geometry.kind;
  if (geometry.kind == ColliderKind::Circle) {
    store.circle.m_p = geometry.center;
    store.circle.m_radius = geometry.radius;
    return store.circle;
  }
  store.box.SetAsBox(geometry.half.x, geometry.half.y, geometry.center, geometry.angle);
  if (exact) store.box.m_radius = 0;
  return store.box;
}

}  // namespace cp
