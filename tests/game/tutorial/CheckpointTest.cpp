/*
 * Drives the tutorial script past one checkpoint per case by placing the lead cat at chosen
 * distances and running single frames. A case goes through up to three phases: the popup text
 * appears, the checkpoint's further step disarms it, and a hint, if there is one, freezes the game
 * after a wait. Times are measured on the game clock, which stands still during a freeze, so the
 * last phase has to lift the freeze to see the popup leave.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "game/player/PlayerManager.h"
#include "game/session/GameSettings.h"
#include "game/tutorial/TutorialLevel.h"
#include "game/tutorial/TutorialScript.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Text.h"
#include "runner/GameHarness.h"

namespace catpack {
namespace {

// What the further step does besides disarming the checkpoint. None means that just the popup is
// shown.
enum class Effect { None, TapHint, TapHoldHint, FreePlay, Finish };

struct CheckpointCase {
  const char* name;
  int index;
  // Strict limit in units: at 25 there is no popup, at 24.99 there is.
  float popupBelow;
  const char* text;
  float shownFor;  // game seconds until the popup slides out
  // Strict limit for the further step. When it equals popupBelow, the popup and the step come in
  // the same frame; when it is smaller, as with 15 against 25, the checkpoint stays armed in
  // between.
  float stepBelow;
  Effect effect;
  float freezeAfter;  // for the hints: game seconds from the hint to the freeze
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case by name instead
// of dumping its bytes.
void PrintTo(const CheckpointCase& c, std::ostream* os) {
  *os << c.name;
}

// A tutorial part built by hand: a still part with six checkpoints 100 units apart, both hints, a lead cat
// placed by the test, and a hub with the pause panel closed.
class CheckpointTest : public ::testing::TestWithParam<CheckpointCase> {
 protected:
  void SetUp() override {
    GameSettings::isTutorialPlay = false;
    game.world.clock.timeScale = 1;
    settings = &game.world.NewObject("GameSettings").Add<GameSettings>();
    // Hub and pack are disabled and serve as plain state for the tutorial code. The speed of 0
    // keeps the part still, so distances depend on the lead alone.
    settings->SetEnabled(false);
    settings->currentSpeed = 0;
    settings->isPausing = false;
    pack = &game.world.NewObject("PlayerManager").Add<PlayerManager>();
    pack->SetEnabled(false);
    lead = &game.world.NewObject("Lead");
    // Far short of the first checkpoint, at local x 100, so the frame at the end of SetUp sets
    // nothing off.
    lead->SetPosition({-1000, 0, 0});
    pack->cloneList.push_back(lead);

    cp::Object& part = game.world.BuildObject("LevelPart_Tutorial");
    level = &part.Add<TutorialLevel>();
    level->popupBox = &game.content.GetTemplate("PopupBox");
    script = &part.Add<TutorialScript>();
    cp::Object** checkpoints[] = {&script->obs0, &script->obs1, &script->obs2,
                                  &script->obs3, &script->obs4, &script->obs5};
    for (int i = 0; i < 6; ++i) {
      *checkpoints[i] = &game.world.BuildObject("obs" + std::to_string(i), &part);
      (*checkpoints[i])->SetLocalPosition({100.0f * float(i + 1), 0, 0});
    }
    script->tapAnimObject = &Hint("TapHint", part);
    script->tapHoldAnimObject = &Hint("TapHoldHint", part);
    // Handles are kept because the finishing checkpoint destroys the hints; a handle then tests
    // false, where a raw pointer would dangle.
    tapHint = script->tapAnimObject->Handle();
    tapHoldHint = script->tapHoldAnimObject->Handle();
    // The part joins the world only after its checkpoints and hints are filled in, so no frame
    // sees the script half set up.
    game.world.Adopt(part);
    game.Frames(1);
  }

  cp::Object& Hint(const std::string& name, cp::Object& part) {
    cp::Object& hint = game.world.BuildObject(name, &part);
    hint.Add<cp::Animator>();
    hint.SetActive(false);
    return hint;
  }

  cp::Object& Checkpoint() const {
    cp::Object* all[] = {script->obs0, script->obs1, script->obs2, script->obs3, script->obs4, script->obs5};
    return *all[GetParam().index];
  }
  bool Armed() const {
    const bool all[] = {script->obs0IsNearing, script->obs1IsNearing, script->obs2IsNearing,
                        script->obs3IsNearing, script->obs4IsNearing, script->obs5IsNearing};
    return all[GetParam().index];
  }
  // One frame with the lead `distance` units short of the checkpoint.
  void FrameAt(float distance) {
    // The offset is along x alone, with the lead to the left: for a checkpoint at x 200, a
    // distance of 25 puts it at 175.
    lead->SetPosition(Checkpoint().Position() - cp::Vec3{distance, 0, 0});
    game.Frames(1);
  }
  // Runs frames until `seconds` of game time have passed since `from`, ending any freeze on the way.
  void RunUntilGameTime(double from, double seconds) {
    while (game.world.clock.gameTime < from + seconds) {
      // Set before each frame, since a freeze can begin in any of them and game time would then
      // never reach the end of the loop.
      game.world.clock.timeScale = 1;
      game.Frames(1);
    }
  }
  float PopupX() const { return level->popup->Position().x; }

  GameHarness game;
  GameSettings* settings = nullptr;
  PlayerManager* pack = nullptr;
  cp::Object* lead = nullptr;
  TutorialLevel* level = nullptr;
  TutorialScript* script = nullptr;
  cp::Ref<cp::Object> tapHint, tapHoldHint;
};

// Each checkpoint: no popup at its distance exactly, its text just inside it; the further step at its own
// distance (strictly inside); the hint's freeze after its wait; the popup's stay before it slides out.
TEST_P(CheckpointTest, PopupStepAndFreezeAtTheirDistancesAndTimes) {
  const CheckpointCase& c = GetParam();
  FrameAt(c.popupBelow);
  EXPECT_EQ(level->popupText->text, "") << "no popup at the distance exactly";
  EXPECT_TRUE(Armed());
  FrameAt(c.popupBelow - 0.01f);
  // Taken after the frame that requested the popup; its stay is counted from here, not from the
  // later step.
  const double requestedAt = game.world.clock.gameTime;
  EXPECT_EQ(level->popupText->text, c.text);
  // Skipped for Fish, Catbox and End, whose step has already happened in the popup's frame.
  if (c.stepBelow < c.popupBelow) {
    EXPECT_TRUE(Armed()) << "armed until the step";
    FrameAt(c.stepBelow);
    EXPECT_TRUE(Armed()) << "no step at the distance exactly";
    EXPECT_FALSE(tapHint->ActiveSelf() || tapHoldHint->ActiveSelf());
    FrameAt(c.stepBelow - 0.01f);
  }
  EXPECT_FALSE(Armed());
  const double steppedAt = game.world.clock.gameTime;
  EXPECT_EQ(tapHint && tapHint->ActiveSelf(), c.effect == Effect::TapHint);
  EXPECT_EQ(tapHoldHint && tapHoldHint->ActiveSelf(), c.effect == Effect::TapHoldHint);
  EXPECT_EQ(GameSettings::isTutorialPlay, c.effect == Effect::FreePlay)
      << "only the cat-box checkpoint frees jumps";
  EXPECT_EQ(game.platform.settings.GetInt("IgnoreTutorialLevel"), c.effect == Effect::Finish ? 1 : 0);
  // The hints are still looked up above in the frame of the step; their removal is checked one
  // frame later.
  if (c.effect == Effect::Finish) {
    game.Frames(1);
    EXPECT_FALSE(tapHint || tapHoldHint) << "both hints are gone";
  }
  if (c.effect == Effect::TapHint || c.effect == Effect::TapHoldHint) {
    // Brackets the wait by 0.05 s on both sides: for Pipe, still running at 0.45 s and frozen by
    // 0.55 s.
    game.Seconds(c.freezeAfter - 0.05f);
    EXPECT_EQ(game.world.clock.timeScale, 1.0f) << "not frozen before the wait is over";
    EXPECT_FALSE(GameSettings::isTutorialPlay);
    game.Seconds(0.1f);
    EXPECT_EQ(game.world.clock.timeScale, 0.0f) << "frozen " << c.freezeAfter << " s after the hint";
    EXPECT_TRUE(GameSettings::isTutorialPlay);
    EXPECT_GE(game.world.clock.gameTime, steppedAt + c.freezeAfter - 1e-4);
  }
  // For a stay of 2.5 s the popup must still be at its place after 2.45 s and have moved left by
  // 2.6 s. RunUntilGameTime also ends the freeze left by a hint.
  RunUntilGameTime(requestedAt, c.shownFor - 0.05);
  EXPECT_NEAR(PopupX(), TutorialLevel::kPopupShown.x, 1e-3f) << "shown for " << c.shownFor << " s";
  RunUntilGameTime(requestedAt, c.shownFor + 0.1);
  EXPECT_LT(PopupX(), TutorialLevel::kPopupShown.x - 1e-3f) << "sliding out after " << c.shownFor << " s";
}

// The case name becomes the suffix of the test name, so it must be unique and made of letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(
    Checkpoints, CheckpointTest,
    ::testing::Values(CheckpointCase{"Fish", 0, 25, "抓鱼", 2.5f, 25, Effect::None, 0},
                      CheckpointCase{"Pipe", 1, 25, "点击跳过管子", 2.5f, 15, Effect::TapHint, 0.5f},
                      CheckpointCase{"TallPipe", 2, 25, "点击并按住以跳得更高", 2.5f, 15, Effect::TapHoldHint,
                                     1},
                      CheckpointCase{"Bombs", 3, 25, "跳到躲避障碍物", 2.5f, 15, Effect::TapHint, 0.75f},
                      CheckpointCase{"Catbox", 4, 25, "你可以摧毁猫盒", 2.5f, 25, Effect::FreePlay, 0},
                      CheckpointCase{"End", 5, 20, "现在尝试跑得尽可能远", 3, 20, Effect::Finish, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace catpack
