/*
 * Gives SkeletonHint the texts and animation names it needs to play the tap-and-hold hint.
 */
#pragma once
#include <string>

#include "game/tutorial/SkeletonHint.h"

namespace cp {
class Fields;
}

namespace catpack {

// The tap-and-hold hint: states "tapHoldAppear", "tapHold" and "tapHoldEnd".
class TapHoldAnim : public SkeletonHint {
 public:
  static void Describe(cp::Fields& fields);

  std::string tapHold;
  std::string tapHoldAppear;
  std::string tapHoldEnd;

 protected:
  States StateNames() const override { return {"tapHoldAppear", "tapHold", "tapHoldEnd"}; }
  // The struct holds references to these members, so it must not outlive this object.
  Animations AnimationNames() const override { return {tapHoldAppear, tapHold, tapHoldEnd}; }
};

}  // namespace catpack
