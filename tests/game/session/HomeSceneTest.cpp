#include "game/session/DataSaved.h"
#include "game/session/FlowFixture.h"
#include "game/ui/Settings.h"
#include "platform/ui/Text.h"

namespace catpack::testing {
namespace {

using HomeSceneTest = FlowFixture;

TEST_F(HomeSceneTest, BestLabelShowsTheStoredBestAsWholeMetresAndResetsTheBase) {
  struct Case {
    const char* what;
    bool stored;
    float best;
    const char* label;
  };
  for (const Case& c :
       {Case{"first start", false, 0, "0m"}, Case{"best with a fraction", true, 1523.7f, "1523m"},
        Case{"large best", true, 98765432.0f, "98765432m"}}) {
    SCOPED_TRACE(c.what);
    ShutDown();
    ResetProcessStatics();
    Launch();
    if (c.stored) game->platform.settings.SetFloat("HighestScore", c.best);
    game->platform.settings.SetFloat("CurrentHighestScore", 5);  // a base left over from an earlier run
    game->Start(0);
    game->Frames(1);
    EXPECT_EQ(game->Get<cp::Text>("HighestScoreText")->text, c.label);
    EXPECT_EQ(game->platform.settings.GetFloat("CurrentHighestScore"), c.best);
  }
}

TEST_F(HomeSceneTest, HomeScreenEventIsSentOncePerArrival) {
  StartHome();
  game->Seconds(1);
  EXPECT_EQ(EventCount("home_screen"), 1) << "once the remote values have arrived, not every frame";
  // A run ended through the game-over panel's home button is the second arrival.
  game->platform.settings.SetInt("IgnoreTutorialLevel", 1);
  ASSERT_TRUE(game->Click("PlayButton"));
  game->Frames(2);
  Refresh();
  DropEveryCat();
  RunUntil([&] { return Active("HomeButton"); });
  ASSERT_TRUE(game->Click("HomeButton"));
  game->Seconds(1);
  EXPECT_EQ(game->world.SceneIndex(), 0);
  EXPECT_EQ(EventCount("home_screen"), 2);
  EXPECT_FALSE(MyRemoteConfig::isHomeScreen);
}

TEST_F(HomeSceneTest, NoHomeScreenEventBeforeTheRemoteValuesArrive) {
  Launch({}, false);
  game->Start(0);
  game->Seconds(1);
  EXPECT_EQ(EventCount("home_screen"), 0);
}

TEST_F(HomeSceneTest, InterstitialTimerRunsOnTheHomeScreenOnlyOnceAFirstInterstitialWasShown) {
  StartHome();
  game->Seconds(2);
  EXPECT_EQ(GameSettings::timeInterval, 0);
  GameSettings::isFirstISShowed = true;
  GameSettings::timeInterval = 7;
  game->Seconds(2);
  EXPECT_NEAR(GameSettings::timeInterval, 9, 0.02f);
  game->world.clock.timeScale = 0;  // game time, not real time
  game->Seconds(1);
  EXPECT_NEAR(GameSettings::timeInterval, 9, 0.02f);
}

TEST_F(HomeSceneTest, PauseHomeLeavesTheGameFrozenAndPlayStartsTheRunAtTimeScaleOne) {
  StartRun();
  game->Seconds(1);
  ASSERT_TRUE(game->Click("SettingButton"));
  game->Frames(1);
  ASSERT_EQ(TimeScale(), 0);
  game->Get<Settings>("SettingsPanel")->HomeBtn();
  game->Frames(2);
  ASSERT_EQ(game->world.SceneIndex(), 0);
  EXPECT_EQ(TimeScale(), 0) << "the pause panel's own home handler leaves the freeze to the play button";
  const int sessions = GameSettings::numberOfSession;
  ASSERT_TRUE(game->Click("PlayButton"));
  EXPECT_EQ(TimeScale(), 1);
  game->Frames(2);
  EXPECT_EQ(game->world.SceneIndex(), 1);
  EXPECT_EQ(GameSettings::numberOfSession, sessions + 1);
  EXPECT_EQ(GameSettings::bgSpeed, 10);
}

TEST_F(HomeSceneTest, PlayPressedWhileTheSettingsPanelClosesStartsTheRunUnpaused) {
  StartHome();
  game->platform.settings.SetInt("IgnoreTutorialLevel", 1);
  ASSERT_TRUE(game->Click("SettingButton"));
  game->Seconds(1);
  ASSERT_TRUE(game->Click("BackButton"));
  game->Seconds(0.3f);  // the panel's resume is still waiting when the scene goes
  ASSERT_TRUE(game->platform.audio.Paused());
  ASSERT_TRUE(game->Click("PlayButton"));
  game->Seconds(1);
  ASSERT_EQ(game->world.SceneIndex(), 1);
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_FALSE(game->platform.audio.Paused());
}

// A run that used its revive leaves the flag set; the next run from the home screen has used none, so its
// start (location and count) is reported.
TEST_F(HomeSceneTest, PlayAfterARevivedRunReportsTheGameStart) {
  StartHome();
  game->Seconds(1);  // the remote values have opened the analytics gate
  GameSettings::isUsingReviveInGameBefore = true;
  game->platform.settings.SetInt("IgnoreTutorialLevel", 1);
  ASSERT_TRUE(game->Click("PlayButton"));
  game->Frames(2);
  EXPECT_EQ(EventCount("game_start"), 2);
}

}  // namespace
}  // namespace catpack::testing
