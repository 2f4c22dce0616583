/*
 * Ties a collider's life to the physics world: OnCreate registers it, and OnDestroyed or the
 * destructor takes it out. RemoveCollider clears the physics pointer, so whichever of the two
 * comes second does nothing.
 */
#include "platform/physics/Collider.h"

#include "platform/content/Fields.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace cp {

Collider::~Collider() {
  if (physics) physics->RemoveCollider(*this, false);
}

RigidBody* Collider::AttachedRigidBody() const {
  // Starts at the collider's own object, so a body there wins over one on a parent.
  for (const Object* object = &GetObject(); object; object = object->Parent())
    if (auto* body = object->Get<RigidBody>()) return body;
  return nullptr;
}

void Collider::OnCreate() {
  // A world without physics keeps its colliders inert.
  if (auto* world = GetWorld().TryService<PhysicsWorld>(); world && !physics) world->AddCollider(*this);
}

void Collider::OnDestroyed() {
  if (physics) physics->RemoveCollider(*this, true);
}

void Collider::DescribeCommon(Fields& fields) {
  fields.Add("offset", &Collider::offset);
  fields.Add("isTrigger", &Collider::isTrigger);
}

}  // namespace cp
