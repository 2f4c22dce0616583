#pragma once
// Internal to the physics module: a collider's shape as Box2D sees it.
#include <box2d/box2d.h>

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
ColliderGeometry Centred(const ColliderGeometry& geometry);
b2Transform PoseOf(const ColliderGeometry& geometry);
// Fills the matching shape of `store` and returns it; a store that holds that shape already is left as it
// is. `exact` drops Box2D's polygon skin, so that overlap tests answer for the shape as authored.
const b2Shape& MakeShape(const ColliderGeometry& geometry, ShapeStore& store, bool exact);

}  // namespace cp
