#include "app/DesktopPlatform.h"

#include <stdexcept>

#include "app/SoundSynth.h"
#include "platform/core/Log.h"
#include "platform/net/ScriptedConnectivityProbe.h"
#include "platform/net/TcpConnectivityProbe.h"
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

// With no host to connect to, every service is a local test one: the network they stand for is reachable.
std::unique_ptr<ConnectivityProbe> ProbeFor(ContinuationQueue& mainThread,
                                            const ConnectivitySettings& settings) {
  if (settings.host.empty())
    return std::make_unique<ScriptedConnectivityProbe>(mainThread, ConnectivityProbe::kReachable);
  return std::make_unique<TcpConnectivityProbe>(
      mainThread, TcpConnectivityProbe::Config{settings.host, settings.port, settings.timeout});
}

}  // namespace

DesktopPlatform::DesktopPlatform(World& world, const DesktopOptions& options)
    : world(world),
      dataDir(UsableDataDir(options.dataDir)),
      config(ServiceConfig::Load(options.assetRoot / "config" / "services.json")),
      device{DeviceId::LoadOrCreate(dataDir)},
      settings(dataDir / FileStoredSettings::kFileName),
      ownedProbe(ProbeFor(world.Continuations(), config.connectivity)),
      probe(*ownedProbe),
      ads(config.testAds),
      database(std::make_shared<ServiceDatabase>(world.Continuations(), dataDir)),
      analytics(database),
      attribution(database),
      remoteConfig(world.Continuations(), RemoteSettings(config, options.assetRoot)) {
  SoundSynth::AddAll(mixer);
  SdlAudioBackend::Describe(mixer, clips);
  if (options.openAudio) OpenAudio();
  ads.SetPauseHook([this](bool paused) {
    appPaused = paused;
    this->world.SetAppPaused(paused);
    mixer.SetGlobalPause(paused);  // the game is frozen under a full-screen ad: so is its sound
  });
}

void DesktopPlatform::OpenAudio() {
  std::string error;
  if (!mixer.OpenDevice(&error)) Log::Error(error + " (playing without sound)");
}

DesktopPlatform::~DesktopPlatform() {
  mixer.CloseDevice();
}

PlatformParts DesktopPlatform::Parts() {
  return PartsOf(*this, inputSystem);
}

bool DesktopPlatform::Step(float realSeconds) {
  ads.Update(realSeconds);
  if (appPaused) return false;
  world.Frame(realSeconds);
  return true;
}

}  // namespace cp
