#include "app/LiveSession.h"

#include <algorithm>
#include <chrono>

#include "game/GameComponents.h"
#include "game/GameLayers.h"
#include "platform/core/Resources.h"
#include "platform/headless/PlatformComponents.h"

namespace catpack {

LiveSession::LiveSession(const std::filesystem::path& dataDir)
    : platform(world, {dataDir, cp::Resources::Root(), false}),
      content(cp::Resources::Root()),
      device{platform.deviceId} {
  cp::RegisterPlatformComponents();
  RegisterGameComponents();
  // Content may name clips the synthesizer lacks; they resolve (and stay silent, logged once).
  if (std::filesystem::exists(cp::Resources::Root() / "audio" / "clips.json")) LoadClips(platform.clips);
  cp::SdlAudioBackend::Describe(platform.mixer, platform.clips);
  world.Provide(device);
  world.random.Seed(unsigned(std::chrono::steady_clock::now().time_since_epoch().count()));
  SetUpGameLayers(platform.physics);
  world.SetSceneBuilder(content.Scenes({"home", "run"}));
  world.LoadScene(0);
}

LiveSession::~LiveSession() {
  world.DestroyAll();
}

double LiveSession::Step(double realSeconds) {
  // A stall (a dragged window, a debugger) must not turn into one huge step.
  float seconds = float(std::clamp(realSeconds, 0.0, 0.1));
  platform.Step(seconds);
  return seconds;
}

}  // namespace catpack
