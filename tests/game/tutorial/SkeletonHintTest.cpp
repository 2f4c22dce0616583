/*
 * Plays the two shipped tutorial hints from their templates and checks which skeleton animation
 * runs at which time until the hint removes itself. Both go through the same tests as a
 * SkeletonHint; only the template, child and animation names differ. Activating the template's
 * root starts the sequence, while state and animation are read from its skeleton child.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/tutorial/TapAnim.h"
#include "game/tutorial/TapHoldAnim.h"
#include "platform/anim/SkeletonAnimation.h"
#include "runner/GameHarness.h"

namespace catpack {
namespace {

struct HintCase {
  const char* templateName;
  const char* skeletonChild;
  const char* appear;
  const char* loop;
  const char* end;
};

class SkeletonHintTest : public ::testing::TestWithParam<HintCase> {
 protected:
  // The shipped hint template, shown the way the tutorial shows it: by activating it.
  cp::Object& ShowHint() {
    cp::Object& hint = game.world.Instantiate(game.content.GetTemplate(GetParam().templateName), {});
    hint.SetActive(true);
    // The child is returned, not the root, because it carries both the SkeletonHint and the
    // SkeletonAnimation.
    return *hint.Child(GetParam().skeletonChild);
  }
  static void ExpectPlaying(cp::Object& hint, const char* name, bool loop, float timeScale) {
    auto entry = hint.Get<cp::SkeletonAnimation>()->Current();
    // The entry is fetched anew on each call, as a state change can replace the one that is
    // playing.
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->Name(), name);
    EXPECT_EQ(entry->Loop(), loop) << name;
    EXPECT_FLOAT_EQ(entry->TimeScale(), timeScale) << name;
  }

  GameHarness game;
};

// Appear at double speed, loop from 0.5 s, end from 1.5 s, gone at 3 s after the first frame.
TEST_P(SkeletonHintTest, PlaysAppearLoopEndAndRemovesItselfAfterThreeSeconds) {
  cp::Object& hint = ShowHint();
  // Once the hint is removed, the references to it and its component are invalid; only the handle
  // may still be asked.
  auto handle = hint.Handle();
  auto* component = hint.Get<SkeletonHint>();
  game.Frames(1);
  EXPECT_EQ(component->currentState, GetParam().appear);
  ExpectPlaying(hint, GetParam().appear, false, 2);
  game.Seconds(0.5f);
  EXPECT_EQ(component->currentState, GetParam().loop);
  ExpectPlaying(hint, GetParam().loop, true, 1);
  game.Seconds(1);
  EXPECT_EQ(component->currentState, GetParam().end);
  ExpectPlaying(hint, GetParam().end, false, 1);
  // Adds up to 0.5 + 1 + 1.45 = 2.95 s after the first frame; the next 0.1 s crosses the 3 s mark.
  game.Seconds(1.45f);
  EXPECT_TRUE(handle) << "still there just before 3 s";
  game.Seconds(0.1f);
  EXPECT_FALSE(handle) << "removed 3 s after its first frame, although each frame renewed the request";
}

TEST_P(SkeletonHintTest, UnknownStateTextPlaysTheLoop) {
  cp::Object& hint = ShowHint();
  game.Frames(1);
  // Differs from "tapEnd" in case, so it matches no state of either hint. The loop plays as the
  // fallback, yet currentState keeps the text as given.
  hint.Get<SkeletonHint>()->SetObstacleState("Tapend");
  ExpectPlaying(hint, GetParam().loop, true, 1);
  EXPECT_EQ(hint.Get<SkeletonHint>()->currentState, "Tapend");
}

// Template names double as test name suffixes. The animation names must match the skeleton's
// exactly, including case.
INSTANTIATE_TEST_SUITE_P(Hints, SkeletonHintTest,
                         ::testing::Values(HintCase{"TapHint", "TapHintSkeleton", "tapAppear", "tap",
                                                    "tapEnd"},
                                           HintCase{"TapHoldHint", "TapHoldHintSkeleton", "tapHoldAppear",
                                                    "tapHold", "tapHoldEnd"}),
                         [](const auto& info) { return std::string(info.param.templateName); });

}  // namespace
}  // namespace catpack
