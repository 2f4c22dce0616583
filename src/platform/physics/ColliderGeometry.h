#pragma once
// Internal to the physics module: a collider's shape as Box2D sees it.
#include <box2d/box2d.h>

#include <cstdint>
#include <optional>
#include <utility>

#include "platform/physics/Collider.h"

namespace cp {

// A box (half extents) or a circle (radius) centred at `center`, turned by `angle` radians, in some frame.
struct ColliderGeometry {
  ColliderKind kind = ColliderKind::Box;
  b2Vec2 center{0, 0};
  float angle = 0;
  b2Vec2 half{0, 0};
  float radius = 0;
  bool operator==(const ColliderGeometry& other) const {
    return kind == other.kind && center == other.center && angle == other.angle && half == other.half &&
           radius == other.radius;
  }
};

// Room for either shape kind; `kind` says which one was last made, `made` from what.
struct ShapeStore {
  ColliderKind kind = ColliderKind::Box;
  b2PolygonShape box;
  b2CircleShape circle;
  std::optional<std::pair<ColliderGeometry, bool>> made;  // the geometry and `exact`
  const b2Shape& Shape() const {
    if (kind == ColliderKind::Circle) return circle;
    return box;
  }
};

// The collider's shape in world space after its object's position, rotation and lossy scale.
ColliderGeometry WorldGeometry(const Collider& collider);
// The same shape seen from `frame` (a body's pose).
ColliderGeometry InFrame(const ColliderGeometry& world, const b2Transform& frame);
// The shape as an offset-free geometry plus the pose that places it.
inline ColliderGeometry Centred(const ColliderGeometry& geometry) {
  ColliderGeometry centred = geometry;
  centred.center.SetZero();
  centred.angle = 0;
  return centred;
}
inline b2Transform PoseOf(const ColliderGeometry& geometry) {
  // An unturned shape is the common case, and the sine and cosine of +0 are exactly 0 and 1.
  b2Rot rotation;
  if (SameBits(geometry.angle, 0.0f))
    rotation.SetIdentity();
  else
    rotation.Set(geometry.angle);
  return b2Transform(geometry.center, rotation);
}

// Bit for bit, so that the shape made from one is the shape made from the other; asked for every collider on
// every step, so all six values at once.
inline bool IdenticalGeometry(const ColliderGeometry& a, const ColliderGeometry& b) {
  const std::uint32_t differ = (Bits(a.center.x) ^ Bits(b.center.x)) | (Bits(a.center.y) ^ Bits(b.center.y)) |
                               (Bits(a.angle) ^ Bits(b.angle)) | (Bits(a.half.x) ^ Bits(b.half.x)) |
                               (Bits(a.half.y) ^ Bits(b.half.y)) | (Bits(a.radius) ^ Bits(b.radius));
  return a.kind == b.kind && differ == 0;
}
// Makes the shape of `geometry` in `store`, whatever it held.
const b2Shape& RemakeShape(const ColliderGeometry& geometry, ShapeStore& store, bool exact);
// Fills the matching shape of `store` and returns it; a store that holds that shape already (mostly: a
// collider's size seldom changes) is left as it is. `exact` drops Box2D's polygon skin, so that overlap tests
// answer for the shape as authored.
inline const b2Shape& MakeShape(const ColliderGeometry& geometry, ShapeStore& store, bool exact) {
  if (store.made && store.made->second == exact && IdenticalGeometry(store.made->first, geometry))
    return store.Shape();
  return RemakeShape(geometry, store, exact);
}

}  // namespace cp
