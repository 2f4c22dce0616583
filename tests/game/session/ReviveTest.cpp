#include "game/session/FlowFixture.h"
#include "platform/ui/Button.h"

namespace catpack::testing {
namespace {

class ReviveTest : public FlowFixture {
 protected:
  // Runs a while, empties the pack and waits for the revive panel.
  void OpenRevivePanel() {
    game->Seconds(3);
    DropEveryCat();
    RunUntil([&] { return settings->isReviving; }, 1);
    ASSERT_TRUE(settings->isReviving);
    speedWhenEmptied = settings->previousSpeed;
    ceilingWhenEmptied = settings->previousMaxSpeed;
    RunUntil([&] { return Active("RevivePanel"); }, 3);
    ASSERT_TRUE(Active("RevivePanel"));
    game->Frames(2);  // the connectivity answer comes in a later frame
  }
  cp::Button& ReviveButton() const { return *game->Get<cp::Button>("ReviveButton"); }

  float speedWhenEmptied = 0;
  float ceilingWhenEmptied = 0;
};

TEST_F(ReviveTest, ReviveRestoresTheSpeedsAddsOneCatAndFreezesForThreeQuartersOfASecond) {
  StartRun();
  OpenRevivePanel();
  ASSERT_GT(speedWhenEmptied, 0);
  EXPECT_EQ(settings->currentSpeed, 0) << "the world stops under the panel";
  EXPECT_EQ(GameSettings::bgSpeed, 0);
  ASSERT_TRUE(ReviveButton().interactable);

  ASSERT_TRUE(game->Click("ReviveButton"));
  EXPECT_EQ(settings->currentSpeed, speedWhenEmptied);
  EXPECT_EQ(settings->maxSpeed, ceilingWhenEmptied);
  EXPECT_EQ(GameSettings::bgSpeed, 10);
  ASSERT_EQ(pack->cloneList.size(), 1u);
  EXPECT_EQ(pack->cloneList.front()->Position().x, -6);
  EXPECT_EQ(pack->cloneList.front()->Position().y, 2.5f);
  EXPECT_FALSE(Active("RevivePanel"));
  EXPECT_TRUE(Active("PausePanel"));
  EXPECT_EQ(TimeScale(), 0);
  EXPECT_TRUE(GameSettings::isUsingReviveInGameBefore);

  // The video covers the game first (no game frames); the freeze counts the game's own real time.
  const double pressedAt = game->world.clock.realTime;
  RunUntil([&] { return TimeScale() == 1; }, 5);
  EXPECT_NEAR(game->world.clock.realTime - pressedAt, 0.75, game->FrameSeconds());
  EXPECT_FALSE(Active("PausePanel"));
}

TEST_F(ReviveTest, TheButtonIsSpentByItsFirstPress) {
  StartRun();
  OpenRevivePanel();
  ASSERT_TRUE(game->Click("ReviveButton"));
  RunUntil([&] { return TimeScale() == 1; }, 5);
  const float speed = settings->currentSpeed;
  settings->ReviveBtn();  // a second press, e.g. a double tap delivered late
  EXPECT_EQ(pack->cloneList.size(), 1u);
  EXPECT_EQ(TimeScale(), 1) << "no second freeze";
  EXPECT_EQ(settings->currentSpeed, speed);
  EXPECT_FALSE(settings->rv_flag);
}

TEST_F(ReviveTest, WithoutAVideoTheButtonIsDisabledOnceAndALateAnswerDoesNotEnableIt) {
  cp::HeadlessOptions services;
  services.rewarded = false;
  StartRun(services);
  OpenRevivePanel();
  EXPECT_FALSE(ReviveButton().interactable);
  EXPECT_FALSE(game->Click("ReviveButton"));
  EXPECT_EQ(EventCount("rv_not_ready"), 1);
  settings->rv_ads(0);  // a reachable answer that arrives after the button was settled
  game->Seconds(2);
  EXPECT_FALSE(ReviveButton().interactable);
  EXPECT_EQ(EventCount("rv_not_ready"), 1);
  EXPECT_EQ(EventCount("rv_ready"), 0);
}

TEST_F(ReviveTest, AVideoWithoutConnectionDisablesTheButton) {
  cp::HeadlessOptions services;
  services.probeResult = 1;
  StartRun(services);
  OpenRevivePanel();
  EXPECT_FALSE(ReviveButton().interactable);
  game->Seconds(1);
  EXPECT_EQ(EventCount("rv_not_ready"), 1);
}

TEST_F(ReviveTest, APackEmptiedAfterTheReviveEndsTheRunWithoutASecondCountdown) {
  StartRun();
  OpenRevivePanel();
  ASSERT_TRUE(game->Click("ReviveButton"));
  RunUntil([&] { return TimeScale() == 1; }, 5);
  game->Seconds(1);
  ASSERT_EQ(pack->cloneList.size(), 1u);
  DropEveryCat();
  const float shownAfter = RunUntil([&] { return Active("GameoverPanel"); }, 5);
  EXPECT_NEAR(shownAfter, 1.5f, 0.05f);
  EXPECT_FALSE(settings->isReviving);
  EXPECT_EQ(EventCount("revive_screen"), 1) << "no second revive panel";
}

// "No thanks" gives the revive up at once: the countdown stops at 0, the revive button is spent, and the
// game-over panel follows as after an expired countdown.
TEST_F(ReviveTest, NoThanksEndsTheCountdownAndTheGameOverPanelFollows) {
  StartRun();
  OpenRevivePanel();
  ASSERT_GT(settings->countdownNumber, 3);
  ASSERT_TRUE(game->Click("NoThanksButton"));
  EXPECT_TRUE(settings->isGameover);
  EXPECT_EQ(settings->countdownNumber, 0);
  EXPECT_FALSE(ReviveButton().interactable);
  EXPECT_FALSE(settings->rv_flag);
  const float waited = RunUntil([&] { return Active("GameoverPanel"); }, 3);
  EXPECT_NEAR(waited, 1.5f, 2 * game->FrameSeconds());
  EXPECT_FALSE(Active("RevivePanel"));
  EXPECT_EQ(pack->cloneList.size(), 0u) << "no cat came back";
  EXPECT_EQ(EventCount("gameover_screen"), 1);
}

}  // namespace
}  // namespace catpack::testing
