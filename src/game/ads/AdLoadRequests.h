#pragma once
#include "platform/services/AdTypes.h"

namespace cp {
class World;
}

namespace catpack {

// The one way the game asks for ads to be loaded: each request raises its analytics event first
// (fs_request, bn_request), then goes to the world's ad mediation service (nothing more without one).
void LoadInterstitialAd(cp::World& world);
void LoadBannerAd(cp::World& world, const cp::BannerSize& size, cp::BannerPosition position);

}  // namespace catpack
