/*
 * The request event goes out before the load call, so it counts attempts; the ready, loaded and
 * failed callbacks handled in Setup count how they ended.
 */
#include "game/ads/AdLoadRequests.h"

#include "game/analytics/MyRemoteConfig.h"
#include "platform/core/World.h"
#include "platform/services/AdMediation.h"

namespace catpack {

void LoadInterstitialAd(cp::World& world) {
  MyRemoteConfig::fs_request();
  world.Service<cp::AdMediation>().LoadInterstitial();
}

void LoadBannerAd(cp::World& world, const cp::BannerSize& size, cp::BannerPosition position) {
  MyRemoteConfig::bn_request();
  world.Service<cp::AdMediation>().LoadBanner(size, position);
}

}  // namespace catpack
