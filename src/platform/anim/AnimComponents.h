#pragma once

namespace cp {

// Registers SkeletonAnimation with the component registry under that name (idempotent).
//
// A frontend also wires the system that advances players and tweens, before the scene is built:
//   world.AddSystem(animationSystem);
//   world.Provide(animationSystem);
//   world.Provide<Tweens>(tweens);
void RegisterAnimComponents();

}  // namespace cp
