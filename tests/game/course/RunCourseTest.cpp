#include <gtest/gtest.h>

#include "game/course/LevelGenerator.h"
#include "game/session/GameSettings.h"
#include "runner/GameHarness.h"

namespace catpack {
namespace {

// The shipped run scene with the tutorial done: the normal start part is used, the first pool part joins
// its end marker on the first frame, and the course keeps about 50 units ahead of the lead while it scrolls.
TEST(RunCourseTest, ShippedCourseStartsAndKeepsAhead) {
  GameSettings::isTutorialEnd = true;
  GameHarness::Options options;
  options.assets = CATPACK_SOURCE_DIR "/assets";
  GameHarness game(options);
  game.Start(1);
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
  GameSettings::isTutorialEnd = false;
  GameSettings::isTutorialPlay = false;
}

}  // namespace
}  // namespace catpack
