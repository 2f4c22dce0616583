#pragma once

#include "platform/core/Component.h"

namespace cp {
class Fields;
}

namespace catpack {

// An endless background layer: scrolls left at the background speed over its depth and jumps back to
// posXToSpawn once it is left of posXToDestroy. Its z is kept at 0.
class ParallaxBG : public cp::Component {
 public:
  static void Describe(cp::Fields& fields);

  float depth = 1;
  float posXToDestroy = 0;
  float posXToSpawn = 0;

  void OnCreate() override;
  void OnFrame() override;
};

}  // namespace catpack
