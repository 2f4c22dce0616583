#pragma once
#include "game/objects/Hazard.h"

namespace catpack {

// A bomb: goes off on any collider of a cat and leaves its collider alone (the cat it harms switches it
// off); it goes with its level part.
class Bomb : public Hazard {
 public:
  Bomb() : Hazard({"Idle_bomb", "Explosion"}) {}
  static void Describe(cp::Fields& fields) { DescribeCommon(fields); }
};

}  // namespace catpack
