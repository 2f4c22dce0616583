/*
 * Builds the desktop's services around a world, then steps them and pauses them together. An ad
 * and the background each set their own flag, and both go through UpdateAppPause, which tells the
 * world and the mixer only when the combined state changes.
 */
#include "app/DesktopPlatform.h"

#include <stdexcept>

#include "app/PlatformChoices.h"
#include "app/SoundSynth.h"
#include "platform/core/Log.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/DeviceId.h"
#include "platform/wiring/PlatformWiring.h"

namespace cp {
namespace {

// Empty when there is no usable data folder: the game then plays with its settings in memory and
// analytics off (Ensure says so in the log).
std::filesystem::path UsableDataDir(const std::filesystem::path& overridePath) {
  std::filesystem::path dir = DataDirectory::Locate(overridePath);
  return DataDirectory::Ensure(dir) ? dir : std::filesystem::path();
}

RemoteConfigSettings RemoteSettings(const ServiceConfig& config, const std::filesystem::path& assetRoot) {
  RemoteConfigSettings settings;
  settings.source = config.RemoteSourceBelow(assetRoot);
  settings.timeout = config.remoteTimeout;
  return settings;
}

}  // namespace

// Members are built in the order the header declares them, not the order written here: dataDir and
// config must stay declared before the services that read them, and ownedProbe before the
// reference bound to it.
DesktopPlatform::DesktopPlatform(World& world, const DesktopOptions& options)
    : world(world),
      dataDir(UsableDataDir(options.dataDir)),
      config(ServiceConfig::Load(options.assetRoot / "config" / "services.json")),
      device{DeviceId::LoadOrCreate(dataDir)},
      settings(dataDir / FileStoredSettings::kFileName),
      ownedProbe(MakePlatformProbe(world.Continuations(), config.connectivity)),
      probe(*ownedProbe),
      ads(config.testAds),
      database(std::make_shared<ServiceDatabase>(world.Continuations(), dataDir)),
      analytics(database),
      attribution(database),
      remoteConfig(world.Continuations(), RemoteSettings(config, options.assetRoot)) {
  SoundSynth::AddAll(mixer);
  SdlAudioBackend::Describe(mixer, clips);
  if (options.openAudio) OpenAudio();
  // The hook holds this object's address, so the platform must stay in place while ads can call
  // it.
  ads.SetPauseHook([this](bool paused) {
    adShowing = paused;
    UpdateAppPause();
  });
}

void DesktopPlatform::SetBackground(bool inBackground) {
  background = inBackground;
  UpdateAppPause();
}

void DesktopPlatform::UpdateAppPause() {
  const bool paused = adShowing || background;
  // With an ad open in the background, returning to the foreground changes nothing here: adShowing
  // still holds the pause until the ad ends.
  if (paused == appPaused) return;
  appPaused = paused;
  world.SetAppPaused(paused);
  // The game is frozen under a full-screen ad or in the background: so is its sound.
  mixer.SetGlobalPause(paused);
}

void DesktopPlatform::OpenAudio() {
  std::string error;
  // A failure is only logged, so construction goes on.
  if (!mixer.OpenDevice(&error)) Log::Error(error + " (playing without sound)");
}

DesktopPlatform::~DesktopPlatform() {
  // Runs before any member is destroyed, while the mixer and its sounds are still whole.
  mixer.CloseDevice();
}

PlatformParts DesktopPlatform::Parts() {
  return PartsOf(*this, inputSystem);
}

bool DesktopPlatform::Step(float realSeconds) {
  // Ads advance even while paused, or an ad's own time would stop with the game. The pause is read
  // afterwards, so a change made during this call already counts for this frame.
  ads.Update(realSeconds);
  if (AppPaused()) return false;
  world.Frame(realSeconds);
  return true;
}

}  // namespace cp
