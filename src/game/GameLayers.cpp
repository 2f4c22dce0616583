#include "game/GameLayers.h"

#include "platform/physics/LayerMatrix.h"

namespace catpack {

void SetUpGameLayers(cp::LayerMatrix& matrix) {
  matrix.Set(kPlayerLayer, kPlayerLayer, false);
  for (int layer = 0; layer < cp::LayerMatrix::kLayers; ++layer)
    if (layer != kSceneryLayer) matrix.Set(kSceneryLayer, layer, false);
}

}  // namespace catpack
