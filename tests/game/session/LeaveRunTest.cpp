#include "game/session/FlowFixture.h"

namespace catpack::testing {
namespace {

using LeaveRunTest = FlowFixture;

// Home from the pause panel: the pacing step runs first, and only when its values say an interstitial may
// just have been asked for does the scene wait half a second of real time.
TEST_F(LeaveRunTest, HomeFromThePausePanelWaitsHalfASecondOnlyWhenThePacingSaysSo) {
  struct Case {
    const char* what;
    InterstitialConfig config;
    bool firstShown;
    float sinceLast;
    int delay;
    bool waits;
  };
  const Case cases[] = {
      {"no remote values: every threshold is 0", {0, 0, 0}, false, 0, 0, true},
      {"too soon after the last interstitial", {1, 1, 60}, true, 10, 0, false},
      {"count not reached", {1, 3, 60}, true, 100, 0, false},
      {"count past the threshold and long enough", {1, 0, 60}, true, 100, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShutDown();
    ResetProcessStatics();
    cp::HeadlessOptions services;
    services.interstitial = false;  // no ad covers the game while the scene is left
    StartRun(services);
    MyRemoteConfig::myIC = c.config;
    GameSettings::isFirstISShowed = c.firstShown;
    GameSettings::timeInterval = c.sinceLast;
    GameSettings::delaySession = c.delay;
    ASSERT_TRUE(game->Click("SettingButton"));
    game->Frames(1);
    ASSERT_TRUE(game->Click("PauseHomeButton"));
    const float took = RunUntil([&] { return game->world.SceneIndex() == 0; }, 2);
    EXPECT_NEAR(took, c.waits ? 0.5f : 2 * game->FrameSeconds(), 0.03f);
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_FALSE(game->platform.audio.Paused());
  }
}

TEST_F(LeaveRunTest, GameOverHomeButtonReachesTheHomeScreenWithAudioRunning) {
  cp::HeadlessOptions services;
  services.rewarded = false;
  StartRun(services);
  DropEveryCat();
  RunUntil([&] { return Active("HomeButton"); });
  ASSERT_TRUE(game->platform.audio.Paused());
  ASSERT_TRUE(game->Click("HomeButton"));
  EXPECT_FALSE(game->platform.audio.Paused());
  game->Frames(1);
  EXPECT_EQ(game->world.SceneIndex(), 0);
}

// A finger on the game-over panel's buttons: the game-over routines started every frame keep pausing the
// audio, and one of them resumes in the very frame of the press. The next screen must still hear its sounds.
TEST_F(LeaveRunTest, LeavingTheGameOverPanelByTouchLeavesTheAudioRunning) {
  struct Case {
    const char* button;
    int scene;
  };
  for (const Case& c : {Case{"PlayAgainButton", 1}, Case{"HomeButton", 0}}) {
    SCOPED_TRACE(c.button);
    ShutDown();
    ResetProcessStatics();
    cp::HeadlessOptions services;
    services.rewarded = false;
    StartRun(services);
    DropEveryCat();
    RunUntil([&] { return Active(c.button); });
    game->Seconds(0.5f);
    ASSERT_TRUE(game->platform.audio.Paused());
    ASSERT_TRUE(Touch(c.button));
    game->Frames(2);
    ASSERT_EQ(game->world.SceneIndex(), c.scene);
    EXPECT_FALSE(game->platform.audio.Paused());
  }
}

}  // namespace
}  // namespace catpack::testing
