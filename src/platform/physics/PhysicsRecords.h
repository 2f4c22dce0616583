#pragma once
// Internal to the physics module: what PhysicsWorld keeps per collider and per body.
#include <box2d/box2d.h>

#include <cstdint>

#include "platform/core/Object.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ColliderGeometry.h"

namespace cp {

class RigidBody;

struct ColliderSlot {
  Collider* collider = nullptr;  // null: a free slot
  std::uint64_t serial = 0;      // creation order, for deterministic dispatch
  RigidBody* body = nullptr;     // the body it belongs to this step, or null (static)
  Object* bodyOwner = nullptr;   // that body's object
  // Whether the collider takes part (ColliderLive) and its world shape, as of this step's start. No game code
  // runs before the step's trigger callbacks, so the first holds until then; the shape holds through the step
  // for a collider without a body.
  bool live = false;
  ColliderGeometry geometry;
  bool geometryHolds = false;
  // Solid contact: a fixture on the body's b2Body or on this collider's own static b2Body.
  b2Body* staticBody = nullptr;
  b2Fixture* fixture = nullptr;
  b2Body* fixtureBody = nullptr;
  int fixtureBodySlot = -1;  // the BodySlot whose b2Body carries the fixture, or -1
  ColliderGeometry fixtureGeometry;
  b2Transform staticPose{};
  int fixtureLayer = 0;
  // Trigger and query side: the world shape as of the last step, and whether it is in the list by x.
  bool listed = false;
  ShapeStore worldShape;  // centred; `worldPose` places it
  b2Transform worldPose{};
  b2AABB aabb{};
  bool isTrigger = false;
  int layer = 0;
};

struct BodySlot {
  RigidBody* body = nullptr;  // null: a free slot
  b2Body* b2 = nullptr;
  Vec2 lastPosition;  // the object's pose as last written or read, to notice moves by code
  float lastRotation = 0;
  float appliedMass = -1;
  bool massDirty = true;
};

// Whether a collider takes part in physics now: enabled, its object active and not on its way out.
inline bool ColliderLive(const Collider& collider) {
  if (!collider.IsLive()) return false;
  for (const Object* o = collider.GetObject().Parent(); o; o = o->Parent())
    if (o->Destroying()) return false;
  return true;
}

}  // namespace cp
