/*
 * Plays series of run ends through the interstitial pacing rule and checks which of them try to
 * show an ad. Run moves the session count and the timer on, calls the game-over step or the
 * settings-panel step, and reads the attempts back from the reported events. RunsShowingAds
 * repeats this with an ad always ready and lets AdCloses restart the timer. The rule's state lives
 * in the statics of GameSettings, so it carries over between the runs of one test, and the base
 * fixture resets it between tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ServicesFixture.h"
#include "game/ads/InterstitialPacing.h"

namespace catpack::testing {
namespace {

// Plays run ends through the pacing rule with the fake ad service and records what each run end did.
class InterstitialPacingTest : public ServicesTest {
 protected:
  InterstitialPacingTest() {
    UseFakeAds();
    OpenGate();
  }

  // Takes the run number of the first ad, the number of run ends between later ads, and the
  // seconds that must have passed.
  void Pacing(int firstShow, int showAfter, int interval) {
    MyRemoteConfig::myIC = {firstShow, showAfter, interval};
  }

  // One run: it starts, lasts `seconds` of game time, and ends at game over (the step runs on several frames)
  // or by leaving through the settings panel. Returns the attempts it made as "ready@placement" or
  // "not_ready@placement".
  std::vector<std::string> Run(float seconds, bool leaveThroughSettings = false) {
    ++GameSettings::numberOfSession;
    // Time starts to count only once a first ad has been shown.
    if (GameSettings::isFirstISShowed) GameSettings::timeInterval += seconds;
    const int readyBefore = GameSettings::fs_ready_count;
    const int notReadyBefore = GameSettings::fs_not_ready_count;
    const size_t eventsBefore = Events().size();
    if (leaveThroughSettings) {
      PauseScreenPacingStep(fakeAds);
    } else {
      // Both flags start true for a run and are shared by its four steps, so the later frames must
      // not count the same run end again.
      bool fsFlag = true;
      bool isDelaySessionIncreasing = true;
      for (int frame = 0; frame < 4; ++frame) GameOverPacingStep(fsFlag, isDelaySessionIncreasing, fakeAds);
    }
    // Each step of the ready and not-ready counters must come with exactly one reported event.
    EXPECT_EQ(GameSettings::fs_ready_count - readyBefore + GameSettings::fs_not_ready_count - notReadyBefore,
              int(Events().size() - eventsBefore));
    std::vector<std::string> attempts;
    const std::vector<cp::AnalyticsRecord> events = Events();
    for (size_t i = eventsBefore; i < events.size(); ++i) {
      const auto& event = events[i];
      attempts.push_back((event.name == "fs_ready" ? "ready@" : "not_ready@") + event.params[0].second);
    }
    return attempts;
  }

  // The ad shown at the last run end closes: the timer starts again from 0.
  void AdCloses() {
    // Without this check a run end that showed nothing would clear the timer too, and the interval
    // would never add up over several runs.
    if (fakeAds.interstitialShows > closedShows) GameSettings::timeInterval = 0;
    closedShows = fakeAds.interstitialShows;
  }

  // Plays `runs` runs of `seconds` each with an interstitial always ready; returns the run numbers that
  // showed one.
  std::vector<int> RunsShowingAds(int runs, float seconds) {
    std::vector<int> shown;
    for (int run = 1; run <= runs; ++run) {
      // Set again for each run, because showing an ad uses up the readiness.
      fakeAds.interstitialReady = true;
      const int before = fakeAds.interstitialShows;
      Run(seconds);
      if (fakeAds.interstitialShows > before) shown.push_back(run);
      AdCloses();
    }
    return shown;
  }

  int closedShows = 0;
};

TEST_F(InterstitialPacingTest, FirstAdAtRunThreeThenEverySecondRunEndWhenEnoughTimeHasPassed) {
  Pacing(3, 2, 60);
  // The first ad at run 3 already counts as 1, so run 4 reaches 2 with 100 s on the timer and
  // shows the next. The count then restarts from 0, which gives 6, 8 and 10.
  EXPECT_EQ(RunsShowingAds(10, 100), (std::vector<int>{3, 4, 6, 8, 10}));
  EXPECT_EQ(GameSettings::fs_show_placement, "end_screen");
}

TEST_F(InterstitialPacingTest, ADueAdIsSkippedWhenTooLittleTimeHasPassedAndTheCountStartsAgain) {
  Pacing(3, 2, 60);
  // A skip clears the count but not the timer. After the ad at run 3 the timer reads 25 at run 4,
  // 50 at run 5 and 75 at run 6, where the count is 2 again and 60 has been passed.
  EXPECT_EQ(RunsShowingAds(8, 25), (std::vector<int>{3, 6}))
      << "run 4 checks after 25 s (skipped, count back to 0); run 6 after 50 s (skipped); run 8 after 75 s";
}

TEST_F(InterstitialPacingTest, ANeverReadyAdIsReportedAtEveryRunEndFromRunThree) {
  Pacing(3, 2, 60);
  for (int run = 1; run <= 5; ++run) {
    const auto attempts = Run(100);
    if (run < 3) {
      EXPECT_TRUE(attempts.empty()) << run;
    } else {
      EXPECT_EQ(attempts, std::vector<std::string>{"not_ready@end_screen"}) << run;
    }
  }
  // An attempt that finds no ad does not count as the first one, so every later run end tries
  // again and the count between ads never starts.
  EXPECT_FALSE(GameSettings::isFirstISShowed);
  EXPECT_EQ(GameSettings::timeInterval, 0) << "no time is counted before the first ad";
  EXPECT_EQ(GameSettings::delaySession, 0);
  EXPECT_EQ(GameSettings::fs_show_placement, "end_screen");
}

TEST_F(InterstitialPacingTest, WithAShowAfterOfOneTheFirstAdRunEndTriesASecondRightAfter) {
  Pacing(0, 1, 0);
  fakeAds.interstitialReady = true;
  // The first ad raises the count to 1, which already meets a show-after of 1 with an interval of
  // 0. The second attempt follows in the same run end and finds the ad used up.
  EXPECT_EQ(Run(10), (std::vector<std::string>{"ready@end_screen", "not_ready@end_screen"}));
  fakeAds.interstitialReady = true;
  EXPECT_EQ(Run(10), std::vector<std::string>{"ready@end_screen"});
  EXPECT_EQ(Run(10), std::vector<std::string>{"not_ready@end_screen"});
}

TEST_F(InterstitialPacingTest, WithAShowAfterOfZeroNoAdFollowsTheFirst) {
  Pacing(1, 0, 0);
  // A show-after of 0 turns later ads off, although the interval of 0 is always met.
  EXPECT_EQ(RunsShowingAds(6, 100), std::vector<int>{1});
}

TEST_F(InterstitialPacingTest, WithoutRemoteValuesTheFirstRunEndTriesAndNothingFollows) {
  Pacing(0, 0, 0);
  // A first-show number of 0 is already reached at run 1.
  EXPECT_EQ(RunsShowingAds(4, 100), std::vector<int>{1});
}

TEST_F(InterstitialPacingTest, LeavingThroughTheSettingsPanelCountsLikeARunEnd) {
  Pacing(3, 2, 60);
  EXPECT_EQ(RunsShowingAds(4, 100), (std::vector<int>{3, 4}));
  fakeAds.interstitialReady = true;
  EXPECT_TRUE(Run(100, true).empty()) << "run 5 left through the panel: count 1";
  fakeAds.interstitialReady = true;
  // The ad at run 4 set the count and the timer to 0, so this leave comes with count 2 and 200 s.
  EXPECT_EQ(Run(100, true), std::vector<std::string>{"ready@game_paused"}) << "run 6: count 2";
  EXPECT_EQ(GameSettings::fs_show_placement, "game_paused");
  EXPECT_EQ(GameSettings::delaySession, 0);
}

TEST_F(InterstitialPacingTest, TheSettingsPanelMakesTheFirstAttemptWithoutAPerRunFlag) {
  Pacing(2, 2, 0);
  EXPECT_TRUE(Run(5, true).empty());
  // Run 2 reaches the first-show number, but no ad is ready, so the same first attempt is repeated
  // at each leave until run 4 succeeds.
  EXPECT_EQ(Run(5, true), std::vector<std::string>{"not_ready@game_paused"});
  EXPECT_EQ(Run(5, true), std::vector<std::string>{"not_ready@game_paused"});
  fakeAds.interstitialReady = true;
  EXPECT_EQ(Run(5, true), std::vector<std::string>{"ready@game_paused"});
  EXPECT_TRUE(GameSettings::isFirstISShowed);
  EXPECT_EQ(GameSettings::delaySession, 1) << "the leave that showed the first ad counts as one";
}

TEST_F(InterstitialPacingTest, BackHomeWaitsOnlyWhenTimeAndCountHaveBothBeenReached) {
  Pacing(0, 2, 30);
  GameSettings::timeInterval = 30;
  GameSettings::delaySession = 2;
  // Both limits are inclusive: exactly 30 s and a count of 2 are enough, even though the fake ad
  // is not ready. Falling short on either one, by a count of 1 or at 29.5 s, gives false.
  EXPECT_TRUE(BackHomeWaitsForInterstitial());
  GameSettings::delaySession = 1;
  EXPECT_FALSE(BackHomeWaitsForInterstitial());
  GameSettings::delaySession = 2;
  GameSettings::timeInterval = 29.5f;
  EXPECT_FALSE(BackHomeWaitsForInterstitial());
}

}  // namespace
}  // namespace catpack::testing
