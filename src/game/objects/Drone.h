#pragma once
#include "game/objects/OnScreenHazard.h"

namespace catpack {

// A drone: goes off on any collider of a cat and switches off its own box collider.
class Drone : public OnScreenHazard {
 public:
  Drone() : OnScreenHazard({"Drone_Idle", "Explosion"}) {}
  static void Describe(cp::Fields& fields);

 protected:
  void SwitchOffCollider() override;
};

}  // namespace catpack
