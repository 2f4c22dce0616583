/*
 * Places randomly chosen decoration templates at the spawner's own position, once at creation and
 * later through delayed calls that end in the same Spawn.
 */
#include "game/course/SpawnAssets.h"

#include "platform/content/Fields.h"
#include "platform/core/Log.h"
#include "platform/core/Template.h"
#include "platform/core/World.h"

namespace catpack {

void SpawnAssets::Describe(cp::Fields& f) {
  f.Add("listAssets", &SpawnAssets::listAssets);
}

void SpawnAssets::OnCreate() {
  Spawn();
}

void SpawnAssets::SpawnAfterRandomSeconds() {
  // A call that holds only `this` fits inside std::function, so scheduling it takes no heap memory.
  Invoke([this] { Spawn(); }, GetWorld().random.Range(kMinDelay, kMaxDelay));
}

void SpawnAssets::Spawn() {
  cp::World& world = GetWorld();
  if (listAssets.empty()) {
    cp::Log::Error(GetObject().name + "/SpawnAssets.listAssets: empty, no decoration to spawn");
    return;
  }
  // The upper bound is exclusive, so the list size gives indexes 0 to size - 1; the empty list was
  // turned away above.
  const cp::Template* chosen = listAssets[std::size_t(world.random.Range(0, int(listAssets.size())))];
  // An unset list entry can be drawn, and that draw then places nothing.
  if (!chosen) return;
  cp::Object& decoration = world.Instantiate(*chosen, GetObject().Position());
  // The decoration has no parent, so its local rotation equals its world rotation.
  decoration.SetLocalRotation(GetObject().Rotation());
}

}  // namespace catpack
