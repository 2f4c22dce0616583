#pragma once
#include <string>

#include "game/tutorial/SkeletonHint.h"

namespace cp {
class Fields;
}

namespace catpack {

// The tap hint: states "tapAppear", "tap" and "tapEnd".
class TapAnim : public SkeletonHint {
 public:
  static void Describe(cp::Fields& fields);

  std::string tap;
  std::string tapAppear;
  std::string tapEnd;

 protected:
  States StateNames() const override { return {"tapAppear", "tap", "tapEnd"}; }
  Animations AnimationNames() const override { return {tapAppear, tap, tapEnd}; }
};

}  // namespace catpack
