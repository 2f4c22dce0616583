/*
 * Runs the game on a world without a window, for callers that step it by frames or seconds. The
 * constructor registers components, seeds the random source and installs the scene builder; after
 * that Start loads a scene and Frames advances it.
 */
#include "game/GameHarness.h"

#include <cmath>

#include "game/GameComponents.h"
#include "game/GameLayers.h"
#include "platform/core/Resources.h"
#include "platform/headless/PlatformComponents.h"
#include "platform/ui/Click.h"

namespace catpack {
namespace {

// An empty path keeps the resource root already set.
std::filesystem::path AssetRoot(const std::filesystem::path& given) {
  if (!given.empty()) cp::Resources::SetRoot(given);
  return cp::Resources::Root();
}

}  // namespace

GameHarness::GameHarness() : GameHarness(Options{}) {}

GameHarness::GameHarness(Options options)
    : platform(world, options.services), content(AssetRoot(options.assets)), fps(options.fps) {
  cp::RegisterPlatformComponents();
  RegisterGameComponents();
  world.random.Seed(options.seed);
  SetUpGameLayers(platform.physics);
  world.SetSceneBuilder(content.Scenes({"home", "run"}));
}

// Objects go first, while the platform and content members still exist.
GameHarness::~GameHarness() {
  world.DestroyAll();
}

void GameHarness::Start(int index) {
  world.LoadScene(index);
  Frames(1);
}

void GameHarness::Frames(int count) {
  for (int i = 0; i < count; ++i) platform.Step(FrameSeconds());
}

// Rounds to whole frames: 0.5 seconds at 60 fps is 30.
void GameHarness::Seconds(float seconds) {
  Frames(int(std::lround(seconds * float(fps))));
}

bool GameHarness::Click(std::string_view objectName) {
  return cp::Click(world, objectName);
}

}  // namespace catpack
