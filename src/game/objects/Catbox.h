#pragma once
#include "game/objects/CatContainer.h"

namespace catpack {

// The cat box: ContainerKind::kCatbox.
class Catbox : public CatContainer {
 public:
  Catbox() : CatContainer(ContainerKind::kCatbox) {}
  static void Describe(cp::Fields& fields) { DescribeCommon(fields, "catboxPopup"); }
};

}  // namespace catpack
