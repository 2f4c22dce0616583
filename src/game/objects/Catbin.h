#pragma once
#include "game/objects/CatContainer.h"

namespace catpack {

// The cat bin: ContainerKind::kCatbin.
class Catbin : public CatContainer {
 public:
  Catbin() : CatContainer(ContainerKind::kCatbin) {}
  static void Describe(cp::Fields& fields) { DescribeCommon(fields, "catbinPopup"); }
};

}  // namespace catpack
