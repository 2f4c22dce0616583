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

// Bit for bit, so that the shape made from one is the shape made from the other; asked for every collider on
// every step, so all six values at once.
bool Identical(const ColliderGeometry& a, const ColliderGeometry& b) {
  const std::uint32_t differ = (Bits(a.center.x) ^ Bits(b.center.x)) | (Bits(a.center.y) ^ Bits(b.center.y)) |
                               (Bits(a.angle) ^ Bits(b.angle)) | (Bits(a.half.x) ^ Bits(b.half.x)) |
                               (Bits(a.half.y) ^ Bits(b.half.y)) | (Bits(a.radius) ^ Bits(b.radius));
  return a.kind == b.kind && differ == 0;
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
    geometry.half.Set(std::max(std::abs(size.x * scale.x) / 2, kMinHalfExtent),
                      std::max(std::abs(size.y * scale.y) / 2, kMinHalfExtent));
  } else {
    const float radius = static_cast<const CircleCollider&>(collider).radius;
    geometry.radius = std::max(radius, 0.0f) * std::max(std::abs(scale.x), std::abs(scale.y));
  }
  return geometry;
}

ColliderGeometry InFrame(const ColliderGeometry& world, const b2Transform& frame) {
  ColliderGeometry local = world;
  local.center = b2MulT(frame, world.center);
  // An unturned frame's angle is exactly +0 (bodies that keep their rotation are mostly unturned).
  if (!SameBits(frame.q.s, 0.0f) || frame.q.c != 1) local.angle = world.angle - frame.q.GetAngle();
  return local;
}

ColliderGeometry Centred(const ColliderGeometry& geometry) {
  ColliderGeometry centred = geometry;
  centred.center.SetZero();
  centred.angle = 0;
  return centred;
}

b2Transform PoseOf(const ColliderGeometry& geometry) {
  // An unturned shape is the common case, and the sine and cosine of +0 are exactly 0 and 1.
  b2Rot rotation;
  if (SameBits(geometry.angle, 0.0f))
    rotation.SetIdentity();
  else
    rotation.Set(geometry.angle);
  return b2Transform(geometry.center, rotation);
}

const b2Shape& MakeShape(const ColliderGeometry& geometry, ShapeStore& store, bool exact) {
  if (store.made && store.made->second == exact && Identical(store.made->first, geometry))
    return store.Shape();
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
