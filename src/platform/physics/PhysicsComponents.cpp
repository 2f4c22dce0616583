/*
 * Ties the component names to their C++ types in the shared registry; the names are plain strings,
 * so renaming a class leaves them unchanged.
 */
#include "platform/physics/PhysicsComponents.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/RigidBody.h"

namespace cp {

void RegisterPhysicsComponents() {
  auto& registry = ComponentRegistry::Instance();
  registry.Register<RigidBody>("RigidBody");
  registry.Register<BoxCollider>("BoxCollider");
  registry.Register<CircleCollider>("CircleCollider");
}

}  // namespace cp
