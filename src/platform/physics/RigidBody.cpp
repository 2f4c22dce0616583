/*
 * Ties a body component to the physics world: while `physics` is set, calls pass through to it;
 * otherwise the velocity is only held in `pendingVelocity`.
 */
#include "platform/physics/RigidBody.h"

#include "platform/content/Fields.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"

namespace cp {

RigidBody::~RigidBody() {
  if (physics) physics->RemoveBody(*this);
}

Vec2 RigidBody::Velocity() const {
  return physics ? physics->BodyVelocity(*this) : pendingVelocity;
}

void RigidBody::SetVelocity(Vec2 velocity) {
  pendingVelocity = velocity;
  if (physics) physics->SetBodyVelocity(*this, velocity);
}

void RigidBody::SetKinematic(bool kinematic) {
  isKinematic = kinematic;
  // Without a world, SetVelocity({3, 0}) followed by SetKinematic(true) reads back as zero.
  if (kinematic) pendingVelocity = {};
  if (physics) physics->ApplyBodyType(*this);
}

void RigidBody::OnCreate() {
  // With no physics service the body stays detached; one already attached is not added again.
  if (auto* world = GetWorld().TryService<PhysicsWorld>(); world && !physics) world->AddBody(*this);
}

void RigidBody::OnDestroyed() {
  if (physics) physics->RemoveBody(*this);
}

void RigidBody::Describe(Fields& fields) {
  fields.Add("isKinematic", &RigidBody::isKinematic);
  fields.Add("gravityScale", &RigidBody::gravityScale);
  fields.Add("freezeRotation", &RigidBody::freezeRotation);
  fields.Add("mass", &RigidBody::mass);
}

}  // namespace cp
