#pragma once

namespace cp {

// Registers RigidBody, BoxCollider and CircleCollider with the component registry under those names.
void RegisterPhysicsComponents();

}  // namespace cp
