#include "platform/headless/HeadlessPlatform.h"

namespace cp {

HeadlessPlatform::HeadlessPlatform(World& world, HeadlessOptions options)
    : world(world),
      probe(options.probeResult),
      ads(TestAdsConfig::Scripted(options.rewarded, options.interstitial, options.banner, options.adSeconds)),
      attribution(options.attributionStarts),
      remoteConfig(std::move(options.remote)) {
  // Input before the UI, which routes this frame's touches to buttons; physics added itself already.
  world.AddSystem(scriptedInput);
  world.AddSystem(ui);
  world.AddSystem(animation);
  world.AddSystem(audio);

  world.Provide(input);
  world.Provide(physics);
  world.Provide(audio);
  world.Provide(clips);
  world.Provide(ui);
  world.Provide(animation);
  world.Provide(tweens);
  world.Provide<StoredSettings>(settings);
  world.Provide<Haptics>(haptics);
  world.Provide<ConnectivityProbe>(probe);
  world.Provide<AdMediation>(ads);
  world.Provide<AdQuality>(ads);
  world.Provide<Analytics>(analytics);
  world.Provide<Attribution>(attribution);
  world.Provide<RemoteConfig>(remoteConfig);

  ads.SetPauseHook([this](bool paused) {
    appPaused = paused;
    this->world.SetAppPaused(paused);
  });
}

HeadlessPlatform::~HeadlessPlatform() = default;

bool HeadlessPlatform::Step(float realSeconds) {
  realTime += realSeconds;
  ads.Update(realSeconds);
  if (appPaused) return false;
  world.Frame(realSeconds);
  return true;
}

}  // namespace cp
