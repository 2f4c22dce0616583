/*
 * Switches off collisions between chosen layer pairs; pairs it does not name keep their current
 * setting.
 */
#include "game/GameLayers.h"

#include "platform/physics/PhysicsWorld.h"

namespace catpack {

void SetUpGameLayers(cp::PhysicsWorld& physics) {
  physics.SetLayersCollide(kPlayerLayer, kPlayerLayer, false);
  for (int layer = 0; layer < cp::LayerMatrix::kLayers; ++layer)
    if (layer != kSceneryLayer) physics.SetLayersCollide(kSceneryLayer, layer, false);
}

}  // namespace catpack
