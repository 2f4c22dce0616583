#include "platform/headless/HeadlessPlatform.h"

namespace cp {
namespace {

// Results in the next frame, all-or-nothing fill per format, the rest of each format as the options say.
TestAdsConfig ScriptedAds(const HeadlessOptions& options) {
  TestAdsConfig config =
      TestAdsConfig::Scripted(options.rewarded, options.interstitial, options.banner, options.adSeconds);
  const auto scripted = [](TestAdFormatConfig format, double fill) {
    format.fill = fill;
    return format;
  };
  config.rewarded = scripted(options.rewardedAd, config.rewarded.fill);
  config.interstitial = scripted(options.interstitialAd, config.interstitial.fill);
  config.banner = scripted(options.bannerAd, config.banner.fill);
  return config;
}

}  // namespace

HeadlessPlatform::HeadlessPlatform(World& world, HeadlessOptions options)
    : world(world),
      probe(world.Continuations(), options.probeResult),
      ads(ScriptedAds(options)),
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
  ads.Update(realSeconds);
  if (appPaused) return false;
  world.Frame(realSeconds);
  return true;
}

}  // namespace cp
