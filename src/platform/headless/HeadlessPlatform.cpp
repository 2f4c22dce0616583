/*
 * Drives a world without a window: a step advances the ads first, and their pause hook decides
 * whether a game frame follows.
 */
#include "platform/headless/HeadlessPlatform.h"

namespace cp {

HeadlessPlatform::HeadlessPlatform(World& world, HeadlessOptions options)
    : world(world),
      probe(world.Continuations(), options.probeResult),
      ads(TestAdsConfig::Scripted(options.rewarded, options.interstitial, options.banner, options.adSeconds)),
      attribution(options.attributionStarts),
      remoteConfig(world.Continuations(), std::move(options.remote)) {
  ads.SetPauseHook([this](bool paused) {
    appPaused = paused;
    this->world.SetAppPaused(paused);
  });
}

HeadlessPlatform::~HeadlessPlatform() = default;

PlatformParts HeadlessPlatform::Parts() {
  return PartsOf(*this, scriptedInput);
}

bool HeadlessPlatform::Step(float realSeconds) {
  realTime += realSeconds;
  // Runs even while paused, since the ads must advance for the hook to clear appPaused and let
  // frames resume.
  ads.Update(realSeconds);
  if (appPaused) return false;
  world.Frame(realSeconds);
  return true;
}

}  // namespace cp
