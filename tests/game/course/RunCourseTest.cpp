#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/course/LevelGenerator.h"
#include "game/session/GameSettings.h"
#include "platform/render/Renderer.h"
#include "runner/GameHarness.h"

namespace catpack {
namespace {

// The shipped run scene with the tutorial done, started.
class RunCourseTest : public ::testing::Test {
 protected:
  static GameHarness::Options OnOwnAssets() {
    GameHarness::Options options;
    options.assets = CATPACK_SOURCE_DIR "/assets";
    return options;
  }
  void SetUp() override {
    GameSettings::isTutorialEnd = true;
    game.Start(1);
  }
  void TearDown() override {
    GameSettings::isTutorialEnd = false;
    GameSettings::isTutorialPlay = false;
  }

  GameHarness game{OnOwnAssets()};
};

// The shipped run scene with the tutorial done: the normal start part is used, the first pool part joins
// its end marker on the first frame, and the course keeps about 50 units ahead of the lead while it scrolls.
TEST_F(RunCourseTest, ShippedCourseStartsAndKeepsAhead) {
  auto* generator = game.Get<LevelGenerator>("LevelGenerator");
  ASSERT_NE(generator, nullptr);
  ASSERT_NE(game.Find("LevelPart_Start"), nullptr);
  EXPECT_EQ(game.Find("LevelPart_Tutorial"), nullptr) << "inactive";
  ASSERT_EQ(generator->LevelPartsSpawned(), 1);
  const cp::Vec3 start = game.Find("LevelPart_Start")->Position();
  EXPECT_EQ(generator->LastEndPosition()->Parent()->Position(),
            game.Find("LevelPart_Start")->Child("EndPosition")->Position());
  game.Seconds(1.5f);
  EXPECT_LT(game.Find("LevelPart_Start")->Position().x, start.x - 10) << "the start part scrolls";
  EXPECT_GE(cp::Distance(game.Find("Player")->Position(), generator->LastEndPosition()->Position()), 40);
}

// The drawn road runs on without a slit where two parts join: a part placed in a frame starts scrolling a
// frame after the one it joins, so its ground is drawn reaching back under that one's end far enough for the
// top speed.
TEST_F(RunCourseTest, RoadHasNoSlitWhereTwoPartsJoin) {
  game.Get<GameSettings>("GameSettings")->minSpeed = 18;  // the widest step between two frames
  game.Get<GameSettings>("GameSettings")->currentSpeed = 18;
  struct Piece {
    float left, right;
  };
  int joinsSeen = 0;
  for (int frame = 0; frame < 600; ++frame) {
    game.Frames(1);
    std::vector<Piece> road;
    for (auto& object : game.world.Objects())
      if (object->ActiveInHierarchy() && object->name.starts_with("Ground_"))
        if (auto* drawn = object->Get<cp::Renderer>()) {
          const float centre = object->Position().x + drawn->offset.x;
          road.push_back({centre - drawn->size.x / 2, centre + drawn->size.x / 2});
        }
    std::sort(road.begin(), road.end(), [](auto& a, auto& b) { return a.left < b.left; });
    for (std::size_t i = 1; i < road.size(); ++i) {
      const float gap = road[i].left - road[i - 1].right;
      if (gap < 0) ++joinsSeen;
      EXPECT_FALSE(gap >= 0 && gap < 1)
          << "a slit of " << gap << " at x " << road[i].left << ", frame " << frame;
    }
    if (HasFailure()) break;
  }
  EXPECT_GT(joinsSeen, 0);
}

}  // namespace
}  // namespace catpack
