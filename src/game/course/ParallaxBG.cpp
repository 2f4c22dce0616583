/*
 * Scrolls one background layer and wraps it round, with the depth passed through UsableDepth once
 * at creation and used for every later shift.
 */
#include "game/course/ParallaxBG.h"

#include "game/course/BackgroundDepth.h"
#include "platform/content/Fields.h"
#include "platform/core/World.h"

namespace catpack {

void ParallaxBG::Describe(cp::Fields& f) {
  f.Add("depth", &ParallaxBG::depth);
  f.Add("posXToDestroy", &ParallaxBG::posXToDestroy);
  f.Add("posXToSpawn", &ParallaxBG::posXToSpawn);
}

void ParallaxBG::OnCreate() {
  depth = UsableDepth(GetObject(), "ParallaxBG", depth);
}

// Moves first and tests afterwards, so the jump happens in the same frame as the crossing. With
// limits of -20 and 40, a layer that reaches -20.3 is put at exactly 40.
void ParallaxBG::OnFrame() {
  cp::Object& self = GetObject();
  self.Translate({-BackgroundShift(depth, GetWorld().clock.delta), 0, 0});
  cp::Vec3 position = self.Position();
  // A plain reset: the overshoot past posXToDestroy is not carried over.
  if (position.x < posXToDestroy) position.x = posXToSpawn;
  self.SetPosition({position.x, position.y, 0});
}

}  // namespace catpack
