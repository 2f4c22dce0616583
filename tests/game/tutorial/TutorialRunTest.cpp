#include <gtest/gtest.h>

#include <functional>

#include "game/player/PlayerController.h"
#include "game/player/PlayerManager.h"
#include "game/session/GameSettings.h"
#include "game/tutorial/TutorialLevel.h"
#include "game/tutorial/TutorialScript.h"
#include "platform/input/Screen.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Text.h"
#include "runner/GameHarness.h"

namespace catpack {
namespace {

// The shipped run scene on a fresh install: the first run plays the tutorial part.
class TutorialRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameSettings::isTutorialEnd = false;
    GameSettings::isTutorialPlay = false;
    game.world.clock.timeScale = 1;
    StartRun();
  }

  void StartRun() {
    game.Start(1);
    pack = game.Get<PlayerManager>("PlayerManager");
    settings = game.Get<GameSettings>("GameSettings");
    game.Frames(1);  // the level generator activates the tutorial part on its first frame
    script = game.Get<TutorialScript>("LevelPart_Tutorial");
    level = game.Get<TutorialLevel>("LevelPart_Tutorial");
  }

  bool RunUntil(const std::function<bool()>& done, float maxSeconds) {
    for (int frame = 0; frame < int(maxSeconds * 60); ++frame) {
      if (done()) return true;
      game.Frames(1);
    }
    return done();
  }
  bool Frozen() const { return game.world.clock.timeScale == 0; }
  bool RunToFreeze() {
    return RunUntil([&] { return Frozen(); }, 20);
  }

  cp::Object& Lead() const { return *pack->cloneList.front(); }
  bool LeadRising() const { return Lead().Get<cp::RigidBody>()->Velocity().y > 1; }
  bool LeadGrounded() const { return Lead().Get<PlayerController>()->isGrounded; }
  float DistanceTo(const cp::Object* checkpoint) const {
    return cp::Distance(Lead().Position(), checkpoint->Position());
  }
  int StoredTutorialFlag() const { return game.platform.settings.GetInt("IgnoreTutorialLevel"); }

  // Ends a freeze the way the lesson asks: a tap, or a touch held for a third of a second.
  void Continue(bool hold) {
    if (!hold) {
      game.Tap();
      game.Frames(2);
      return;
    }
    game.TouchDown();
    game.Seconds(0.35f);
    game.TouchUp();
  }
  // Plays the three stops as taught (tap, hold, tap), then runs on until the last checkpoint is reached.
  void PlayTheLessons() {
    for (bool hold : {false, true, false}) {
      ASSERT_TRUE(RunToFreeze()) << "a stop is reached";
      Continue(hold);
    }
    ASSERT_TRUE(RunUntil([&] { return !script->obs5IsNearing; }, 20)) << "the last checkpoint is reached";
  }

  GameHarness game;
  PlayerManager* pack = nullptr;
  GameSettings* settings = nullptr;
  TutorialScript* script = nullptr;
  TutorialLevel* level = nullptr;
};

TEST_F(TutorialRunTest, FirstRunPlaysTheTutorialWithJumpsLockedUntilAFreeze) {
  ASSERT_NE(script, nullptr) << "the tutorial part is active";
  EXPECT_EQ(game.Find("LevelPart_Start"), nullptr) << "instead of the normal start part";
  game.Seconds(1);
  ASSERT_TRUE(LeadGrounded());
  game.Tap();
  EXPECT_FALSE(RunUntil([&] { return LeadRising(); }, 0.5f)) << "a tap before the first stop does not jump";
  EXPECT_FALSE(GameSettings::isTutorialPlay);
}

// At the stop a tap resumes the game and jumps the lead in the same frame; 0.5 s of game time later taps no
// longer jump, and 2 s after the tap the tap hint hides.
TEST_F(TutorialRunTest, TapEndsTheFreezeJumpsTheLeadAndLocksJumpsHalfASecondLater) {
  ASSERT_TRUE(RunToFreeze());
  EXPECT_TRUE(GameSettings::isTutorialPlay) << "taps may jump while frozen";
  cp::Object* tapHint = script->tapAnimObject;
  EXPECT_TRUE(tapHint->ActiveSelf()) << "the tap hint is on screen";
  game.Seconds(2);
  ASSERT_TRUE(Frozen()) << "the freeze waits for the player";
  game.Tap();
  game.Frames(1);
  EXPECT_EQ(game.world.clock.timeScale, 1.0f);
  EXPECT_TRUE(script->tapAnim->CurrentState() == "TapEnd" || script->tapAnim->IsTriggerSet("Tapend"));
  EXPECT_TRUE(RunUntil([&] { return LeadRising(); }, 0.1f)) << "the same tap jumps the lead";
  game.Seconds(0.45f);
  EXPECT_TRUE(GameSettings::isTutorialPlay);
  game.Seconds(0.1f);
  EXPECT_FALSE(GameSettings::isTutorialPlay) << "locked again 0.5 s after the tap";
  ASSERT_TRUE(RunUntil([&] { return LeadGrounded() && !LeadRising(); }, 2));
  game.Tap();
  EXPECT_FALSE(RunUntil([&] { return LeadRising(); }, 0.3f)) << "a later tap does not jump";
  EXPECT_TRUE(RunUntil([&] { return !tapHint->ActiveSelf(); }, 1.5f))
      << "the tap hint hides 2 s after the tap";
}

// The script does not remember freezing the game itself: any zero time scale is ended by a tap while the
// hints exist and the panel is closed (the short freeze after a revive).
TEST_F(TutorialRunTest, TapEndsAFreezeOfAnyOriginWhileTheHintsExist) {
  game.Seconds(1);
  game.world.clock.timeScale = 0;
  game.Tap();
  game.Frames(1);
  EXPECT_EQ(game.world.clock.timeScale, 1.0f);
  EXPECT_TRUE(script->tapHoldAnim->IsTriggerSet("Tapholdend") ||
              script->tapHoldAnim->CurrentState() == "TapHoldEnd");
}

TEST_F(TutorialRunTest, SpaceKeyEndsAFreezeWithoutAJump) {
  ASSERT_TRUE(RunToFreeze());
  game.Space();
  game.Frames(1);
  EXPECT_EQ(game.world.clock.timeScale, 1.0f);
  EXPECT_FALSE(RunUntil([&] { return LeadRising(); }, 0.4f)) << "only touches jump";
}

// Only the first touch is looked at: a second finger landing while the first is held is no continue press.
TEST_F(TutorialRunTest, SecondFingerDoesNotEndAFreeze) {
  ASSERT_TRUE(RunUntil([&] { return script->tapAnimObject->ActiveSelf(); }, 20));
  game.TouchDown();  // first finger, down before the freeze and held
  ASSERT_TRUE(RunToFreeze());
  game.platform.input.TouchDown(1, cp::Screen::Centre());
  game.Frames(2);
  EXPECT_TRUE(Frozen());
  game.platform.input.TouchUp(1, cp::Screen::Centre());
  game.TouchUp();
  game.Frames(2);
  EXPECT_TRUE(Frozen()) << "lifting fingers is no press either";
  game.Tap();
  game.Frames(1);
  EXPECT_FALSE(Frozen()) << "a fresh first touch is";
}

// Between 25 and 15 units from the first stop the popup is asked for on every frame; it slides in once.
TEST_F(TutorialRunTest, PopupSlidesInOnceWhileRequestedEveryFrame) {
  ASSERT_TRUE(RunUntil([&] { return DistanceTo(script->obs1) < 26; }, 20));
  ASSERT_NEAR(level->popup->Position().x, -25, 1e-3f) << "the previous popup is out";
  ASSERT_TRUE(RunUntil([&] { return level->popup->Position().x > -25 + 1e-3f; }, 0.2f));
  float lastX = level->popup->Position().x;
  int requestFrames = 0;
  for (int frame = 1; frame < 60; ++frame) {
    game.Frames(1);
    if (script->obs1IsNearing) ++requestFrames;
    EXPECT_GE(level->popup->Position().x, lastX - 1e-4f) << "never restarted, frame " << frame;
    lastX = level->popup->Position().x;
  }
  EXPECT_GT(requestFrames, 30) << "the requests went on for most of the slide";
  EXPECT_NEAR(level->popup->Position().x, -12.5f, 1e-3f) << "in place after one second";
  EXPECT_EQ(level->popupText->text, "点击跳过管子");
}

// The pause panel's resume sets the time scale to 1 itself: the freeze ends, but the hints keep their
// triggers unset and jumps stay allowed.
TEST_F(TutorialRunTest, ClosingThePausePanelEndsAFreezeWithoutTheHintTriggers) {
  ASSERT_TRUE(RunToFreeze());
  ASSERT_TRUE(game.Click("SettingButton"));
  game.Tap();
  game.Frames(2);
  EXPECT_TRUE(Frozen()) << "taps are ignored while the panel is open";
  ASSERT_TRUE(game.Click("BackButton"));
  game.Seconds(0.55f);
  EXPECT_EQ(game.world.clock.timeScale, 1.0f);
  EXPECT_FALSE(settings->isPausing);
  EXPECT_TRUE(script->tapAnimObject->ActiveSelf()) << "the hint stays";
  EXPECT_FALSE(script->tapAnim->IsTriggerSet("Tapend"));
  EXPECT_NE(script->tapAnim->CurrentState(), "TapEnd");
  game.Seconds(1);
  EXPECT_TRUE(GameSettings::isTutorialPlay) << "nothing locks jumps again";
}

// "Tap to continue" shows exactly while a press would be taken: from the freeze, not while the pause panel
// is open, gone with the tap; it pulses in real time though game time stands still.
TEST_F(TutorialRunTest, ContinuePromptShowsWhileTheFreezeWaitsForAPress) {
  auto prompt = [&] { return game.Find("ContinuePrompt"); };
  EXPECT_FALSE(RunUntil([&] { return prompt() != nullptr; }, 3)) << "not while running";
  ASSERT_TRUE(RunToFreeze());
  game.Frames(1);
  ASSERT_NE(prompt(), nullptr);
  float scale = prompt()->LocalScale().x;
  game.Seconds(0.3f);
  EXPECT_NE(prompt()->LocalScale().x, scale) << "it pulses";
  EXPECT_NEAR(prompt()->LocalScale().x, 1, 0.07);
  ASSERT_TRUE(game.Click("SettingButton"));
  game.Frames(1);
  EXPECT_EQ(prompt(), nullptr) << "the pause panel takes the press";
  ASSERT_TRUE(game.Click("BackButton"));
  game.Seconds(0.6f);
  EXPECT_EQ(prompt(), nullptr) << "closing the panel ended the freeze";
  game.world.clock.timeScale = 0;  // any freeze while the hints exist waits for a press
  game.Frames(1);
  ASSERT_NE(prompt(), nullptr);
  game.Tap();
  game.Frames(2);
  EXPECT_EQ(prompt(), nullptr);
}

TEST_F(TutorialRunTest, ReachingTheLastCheckpointStoresItAndTheNextRunSkipsTheTutorial) {
  PlayTheLessons();
  EXPECT_EQ(StoredTutorialFlag(), 1);
  EXPECT_EQ(level->popupText->text, "现在尝试跑得尽可能远");
  EXPECT_GE(pack->cloneList.size(), 3u) << "the pack came through the course";
  game.Frames(1);
  EXPECT_EQ(game.Find("TapHint"), nullptr) << "the hints are gone for good";
  EXPECT_EQ(game.Find("TapHoldHint"), nullptr);
  EXPECT_TRUE(GameSettings::isTutorialPlay) << "free play";
  game.world.clock.timeScale = 0;  // e.g. the short freeze after a revive
  game.Tap();
  game.Frames(2);
  EXPECT_TRUE(Frozen()) << "without the hints a tap no longer resumes the game";
  game.world.clock.timeScale = 1;

  game.world.LoadScene(1);
  StartRun();
  EXPECT_TRUE(GameSettings::isTutorialEnd);
  EXPECT_EQ(game.Find("LevelPart_Tutorial"), nullptr);
  EXPECT_NE(game.Find("LevelPart_Start"), nullptr);
  EXPECT_TRUE(GameSettings::isTutorialPlay) << "jumps are free from the start";
}

TEST_F(TutorialRunTest, DyingBeforeTheLastCheckpointReplaysTheTutorialFromTheStart) {
  ASSERT_TRUE(RunToFreeze());
  Continue(false);
  for (cp::Object* cat : pack->cloneList) cat->SetPosition({-8, -13});  // the pack falls out of the world
  ASSERT_TRUE(RunUntil([&] { return pack->cloneList.empty(); }, 1));
  game.Seconds(1);
  EXPECT_EQ(StoredTutorialFlag(), 0);

  game.world.LoadScene(1);
  StartRun();
  ASSERT_NE(script, nullptr) << "the tutorial part is back";
  EXPECT_TRUE(script->obs1IsNearing && script->obs5IsNearing);
  EXPECT_FALSE(GameSettings::isTutorialPlay);
  ASSERT_TRUE(RunToFreeze()) << "its first stop again";
  EXPECT_LT(DistanceTo(script->obs1), 15);
}

TEST_F(TutorialRunTest, TutorialPartIsRemovedOncePastMinus270) {
  PlayTheLessons();
  cp::Object* part = game.Find("LevelPart_Tutorial");
  ASSERT_NE(part, nullptr);
  auto handle = part->Handle();
  ASSERT_TRUE(RunUntil([&] { return !handle || handle->Position().x < -260; }, 20));
  ASSERT_TRUE(handle);
  ASSERT_TRUE(RunUntil([&] { return !handle; }, 2));
  EXPECT_FALSE(pack->cloneList.empty()) << "the pack runs on over the next parts";
  EXPECT_NE(game.Find("PopupBox"), nullptr);
}

}  // namespace
}  // namespace catpack
