/*
 * Moves a background decoration left each frame, destroys it past the left limit and triggers the
 * next spawn.
 */
#include "game/course/Asset.h"

#include "game/SceneLookup.h"
#include "game/course/BackgroundDepth.h"
#include "game/course/SpawnAssets.h"
#include "platform/content/Fields.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"

namespace catpack {

void Asset::Describe(cp::Fields& f) {
  f.Add("depth", &Asset::depth);
}

void Asset::OnCreate() {
  // Must come before the first move, which divides by depth: 0 or a negative value becomes 1 here.
  // At depth 2 the decoration moves half as far as at 1.
  depth = UsableDepth(GetObject(), "Asset", depth);
  spawnAssets = FindComponentNamed<SpawnAssets>(GetObject(), "BG_SpawnAssets");
}

void Asset::OnFrame() {
  cp::Object& self = GetObject();
  self.Translate({-BackgroundShift(depth, GetWorld().clock.delta), 0, 0});
  if (self.Position().x < kRemoveBelowX) GetWorld().Destroy(self);
}

void Asset::OnTriggerBegin(cp::Collider& other) {
  if (other.GetObject().tag == "Spawn" && spawnAssets) spawnAssets->SpawnAfterRandomSeconds();
}

}  // namespace catpack
