// A frame of the run that builds and destroys no object takes nothing from the general heap. This binary
// counts every operator new, so the test sees allocations anywhere in the frame: game code, engine, physics.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "game/FreshStatics.h"
#include "game/GameScenes.h"
#include "game/player/PlayerManager.h"
#include "platform/core/Template.h"
#include "runner/GameHarness.h"
#include "support/CountingNew.h"

using counting::allocations;

namespace catpack {
namespace {

// The run scene on a flat course of start parts, so that the pack runs on without losses or game over.
class FlatRun {
 public:
  FlatRun() : game(Options()) {
    testing::ResetProcessStatics();
    game.platform.settings.Seed("IgnoreTutorialLevel", 1);
    game.world.SetSceneBuilder(GameScenes(game.content, &flat));
    game.RequestRunFromHome();
    game.Frames(2);
  }

  static GameHarness::Options Options() {
    GameHarness::Options options;
    options.assets = CATPACK_SOURCE_DIR "/assets";
    return options;
  }

  GameHarness game;
  const cp::Template& flat = game.content.GetTemplate("LevelPart_Start");
};

TEST(SteadyFrameAllocTest, RunFramesThatBuildNothingTakeNoHeapMemory) {
  FlatRun run;
  auto* pack = run.game.Get<PlayerManager>("PlayerManager");
  ASSERT_NE(pack, nullptr);
  for (int i = 0; i < 4; ++i) pack->GetObject().StartRoutine(pack->SpawnOneCat());
  run.game.Seconds(10);  // the cats arrive; buffers reach the size the course needs
  ASSERT_EQ(pack->cloneList.size(), 5u);

  const auto& objects = run.game.world.Objects();
  long steadyFrames = 0, allocated = 0;
  for (int frame = 0; frame < 1200; ++frame) {
    const std::size_t count = objects.size();
    const cp::Object* newest = objects.back().get();
    const long before = allocations;
    run.game.Frames(1);
    if (objects.size() != count || objects.back().get() != newest) continue;  // a part placed or removed
    allocated += allocations - before;
    ++steadyFrames;
  }
  EXPECT_GT(steadyFrames, 600);
  EXPECT_EQ(allocated, 0) << "allocations over " << steadyFrames << " steady frames";
  EXPECT_EQ(pack->cloneList.size(), 5u);
}

}  // namespace
}  // namespace catpack
