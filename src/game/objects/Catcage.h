#pragma once
#include "game/objects/CatContainer.h"

namespace catpack {

// The cat cage: ContainerKind::kCatcage.
class Catcage : public CatContainer {
 public:
  Catcage() : CatContainer(ContainerKind::kCatcage) {}
  static void Describe(cp::Fields& fields) { DescribeCommon(fields, "catcagePopup"); }
};

}  // namespace catpack
