#pragma once

#include "game/course/ScrollingPiece.h"

namespace catpack {

// A trigger region that scrolls with the course and is removed once its x is below -150. It reacts to
// nothing itself; what touching it does is up to the other object and the physics layers.
class DeadTrigger : public ScrollingPiece {
 public:
  static constexpr float kRemoveBelowX = -150;
  DeadTrigger() : ScrollingPiece(kRemoveBelowX) {}
};

}  // namespace catpack
