#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Math.h"
#include "platform/physics/LayerMatrix.h"

namespace cp {

class Collider;
class RigidBody;
class World;

// The 2D physics of one world: an engine system run at every fixed physics step, and a service that
// colliders, bodies and game code find with world.Service<PhysicsWorld>().
//
// Each step: transforms -> bodies (static colliders and moved bodies follow their objects), the solver step,
// bodies -> transforms, then trigger contacts: every two live colliders, at least one a trigger, whose layers
// the layer matrix pairs and which do not share an object or a body, begin or end touching. Begin and end
// callbacks go to the components of each collider's object and of its body's object, with the other collider
// as the argument, in the order of the colliders' creation (ends before begins). A begin whose colliders were
// switched off or destroyed by an earlier callback of the same step is dropped; a collider that is switched
// off, deactivated or destroyed ends its contacts, and the side still live is told.
//
// Construct it after the World and let it go first: it adds itself to the world's systems.
class PhysicsWorld : public EngineSystem {
 public:
  static constexpr int kVelocityIterations = 8;
  static constexpr int kPositionIterations = 3;

  explicit PhysicsWorld(World& world);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  void SetGravity(Vec2 gravity);
  Vec2 Gravity() const;

  // The layer matrix, for solid contacts and triggers alike; all layers meet until told otherwise.
  void SetLayersCollide(int layerA, int layerB, bool collide);
  bool LayersCollide(int layerA, int layerB) const;

  // Live colliders on the layers of `layerMask` (bit n = layer n) overlapping the circle, as of the last
  // physics step, in creation order. Triggers count unless `includeTriggers` is false.
  std::vector<Collider*> OverlapCircleAll(Vec2 center, float radius, std::uint32_t layerMask,
                                          bool includeTriggers = true) const;
  // The first of those, or null.
  Collider* OverlapCircle(Vec2 center, float radius, std::uint32_t layerMask,
                          bool includeTriggers = true) const;
  // Whether there is any of those: stops at the first found, in no particular order.
  bool OverlapsCircle(Vec2 center, float radius, std::uint32_t layerMask, bool includeTriggers = true) const;

  void OnPhysicsStep(World& world, float step) override;

 private:
  friend class Collider;
  friend class RigidBody;
  struct Impl;

  void AddCollider(Collider& collider);
  // `notify`: tell the live side of its contacts that they ended (a destroy); otherwise drop them silently.
  void RemoveCollider(Collider& collider, bool notify);
  void AddBody(RigidBody& body);
  void RemoveBody(RigidBody& body);
  Vec2 BodyVelocity(const RigidBody& body) const;
  void SetBodyVelocity(RigidBody& body, Vec2 velocity);
  void ApplyBodyType(RigidBody& body);

  std::unique_ptr<Impl> impl;
};

}  // namespace cp
