#include "game/session/FlowFixture.h"
#include "game/ui/GameOverScore.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextTable.h"

namespace catpack::testing {
namespace {

class GameOverTest : public FlowFixture {
 protected:
  // Empties the pack with no video to watch and lets the countdown run out; true once the run is over.
  bool EndRunByCountdown() {
    DropEveryCat();
    RunUntil([&] { return settings->isGameover; }, 10);
    return settings->isGameover;
  }
};

TEST_F(GameOverTest, PanelFollowsOneAndAHalfSecondsAfterTheEndWithTheEndEventsOnce) {
  cp::HeadlessOptions services;
  services.rewarded = false;
  StartRun(services);
  game->Seconds(2);
  ASSERT_TRUE(EndRunByCountdown());
  game->Seconds(1.4f);
  EXPECT_FALSE(Active("GameoverPanel"));
  game->Seconds(0.15f);
  EXPECT_TRUE(Active("GameoverPanel"));
  EXPECT_FALSE(Active("RevivePanel"));
  EXPECT_EQ(settings->currentSpeed, 0);
  EXPECT_EQ(GameSettings::bgSpeed, 0);
  EXPECT_TRUE(game->platform.audio.Paused());
  const long endEvents = EventCount("game_end");
  game->Seconds(3);  // a new game-over routine has started every frame meanwhile
  EXPECT_EQ(EventCount("gameover_screen"), 1);
  EXPECT_EQ(EventCount("game_end"), endEvents);
  EXPECT_EQ(GameSettings::game_end_count, 1);
  EXPECT_FALSE(settings->gameEnd_flag);
}

TEST_F(GameOverTest, CountdownDigitIsTheSecondsLeftRoundedUp) {
  StartRun();
  game->world.clock.timeScale = 0;  // hold the countdown where the case puts it
  settings->isReviving = true;
  settings->revivePanel->SetActive(true);
  struct Case {
    float number;
    const char* digit;
  };
  for (const Case& c :
       {Case{4.2f, "digit_5"}, Case{4.0f, "digit_4"}, Case{2.5f, "digit_3"}, Case{1.01f, "digit_2"},
        Case{0.3f, "digit_1"}, Case{0.0f, "digit_0"}, Case{5.0f, "digit_5"}}) {
    SCOPED_TRACE(c.number);
    settings->countdownNumber = c.number;
    game->Frames(1);
    EXPECT_EQ(SpriteOf("CountdownDigit"), c.digit);
  }
  // Above five, and outside the countdown, the digit stays as it is.
  settings->countdownNumber = 0.5f;
  game->Frames(1);
  settings->countdownNumber = 5.5f;
  game->Frames(1);
  EXPECT_EQ(SpriteOf("CountdownDigit"), "digit_1");
  settings->isReviving = false;
  settings->countdownNumber = 3;
  game->Frames(1);
  EXPECT_EQ(SpriteOf("CountdownDigit"), "digit_1");
}

TEST_F(GameOverTest, PlayAgainKeepsTheBestScoreAndCountsTheSession) {
  cp::HeadlessOptions services;
  services.rewarded = false;
  StartRun(services);
  game->Seconds(4);
  ASSERT_TRUE(EndRunByCountdown());
  RunUntil([&] { return Active("PlayAgainButton"); }, 3);
  const float best = game->platform.settings.GetFloat("HighestScore");
  ASSERT_GT(best, 0);
  const int sessions = GameSettings::numberOfSession;
  ASSERT_TRUE(game->Click("PlayAgainButton"));
  EXPECT_EQ(GameSettings::numberOfSession, sessions + 1);
  EXPECT_EQ(GameSettings::bgSpeed, 10);
  EXPECT_FALSE(game->platform.audio.Paused());
  game->Frames(2);
  ASSERT_EQ(game->world.SceneIndex(), 1);
  Refresh();
  EXPECT_TRUE(settings->gameEnd_flag) << "a fresh run";
  // A shorter second run must not lower the record.
  game->Seconds(1);
  ASSERT_TRUE(EndRunByCountdown());
  game->Seconds(2);
  EXPECT_EQ(game->platform.settings.GetFloat("HighestScore"), best);
  EXPECT_EQ(EventCount("gameover_screen"), 2);
}

// The panel shows the run's distance and the best in whole metres, as the home screen does; a run above the
// stored best shows the new-best mark and raises the moment for a celebration, one at or below it does not.
TEST_F(GameOverTest, PanelShowsTheDistanceTheBestAndANewBest) {
  struct Case {
    float storedBest;
    bool newBest;
    const char* bestLabel;  // none: the run's own distance
  } cases[] = {{0, true, nullptr},
               {100000, false, "100000"},
               {100000.7f, false, "100000"},
               {1e20f, false, "100000002004087734272"}};  // a stored best beyond any integer type
  for (const Case& c : cases) {
    SCOPED_TRACE(c.storedBest);
    cp::HeadlessOptions services;
    services.rewarded = false;
    StartRun(services);
    game->platform.settings.SetFloat("CurrentHighestScore", c.storedBest);
    game->Seconds(3);
    ASSERT_TRUE(EndRunByCountdown());
    RunUntil([&] { return Active("GameoverPanel"); }, 3);
    game->Frames(1);
    const auto text = [&](const char* name) { return game->Get<cp::Text>(name)->text; };
    const long score = long(settings->currentScore);
    ASSERT_GT(score, 0);
    EXPECT_EQ(text("DistanceValue"), std::to_string(score));
    EXPECT_EQ(text("BestValue"), c.bestLabel ? c.bestLabel : std::to_string(score));
    EXPECT_EQ(Active("NewBestMark"), c.newBest);
    EXPECT_EQ(game->Get<GameOverScore>("GameoverPanel")->isNewBest, c.newBest);
    // In the language the harness plays (Chinese unless told otherwise).
    if (c.newBest) {
      EXPECT_EQ(game->Get<cp::Text>("NewBestMark")->text, cp::TextTable::In(game->world, "New best!"));
    }
  }
}

}  // namespace
}  // namespace catpack::testing
