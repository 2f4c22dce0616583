#include "app/LiveSession.h"

#include <algorithm>
#include <chrono>

#include "game/GameScenes.h"
#include "game/GameSetup.h"

namespace catpack {

LiveSession::LiveSession(const std::filesystem::path& assets, const std::filesystem::path& dataDir,
                         const std::string& locale)
    : platform(world, {dataDir, assets, false}), content(assets) {
  SetUpGame(world, content, platform.Parts());
  // Content may name clips the synthesizer lacks; they resolve (and stay silent, logged once).
  cp::SdlAudioBackend::Describe(platform.mixer, platform.clips);
  texts = cp::TextTable::FromAssets(content.Root(), locale);
  world.Provide(texts);
  world.random.Seed(unsigned(std::chrono::steady_clock::now().time_since_epoch().count()));
  world.LoadScene(kHomeScene);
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
