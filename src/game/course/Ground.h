#pragma once

#include "game/course/ScrollingPiece.h"

namespace catpack {

// A level part or other course piece: scrolls left at the run speed, removed once its x is below -130.
class Ground : public ScrollingPiece {
 public:
  static constexpr float kRemoveBelowX = -130;
  Ground() : ScrollingPiece(kRemoveBelowX) {}
};

}  // namespace catpack
