/*
 * Checks how the run's hub, GameSettings, turns distance, speed, an empty pack and the countdown
 * into scores, labels, stored records and analytics. Most tests start a run, write the hub's
 * fields directly to reach a state, play a few frames so that the per-frame code reacts, and then
 * read the fields, statics or recorded calls. Emptying the pack is the way into the end of a run:
 * it opens the revive countdown, or ends the run at once if the revive is used up. Many results
 * are statics that outlive a scene, so tests set them after the start or compare differences.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/analytics/MyRemoteConfig.h"
#include "game/session/RunFixture.h"
#include "platform/net/ScriptedConnectivityProbe.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace catpack::testing {
namespace {

class RunSessionTest : public RunFixture {
 protected:
  std::string Label(const char* name) const { return game->Get<cp::Text>(name)->text; }
  // Empties the pack and runs until the hub has seen it.
  void EmptyThePack() {
    // The cats need some frames to drop out, at most ten here. The extra frame after the list is
    // empty lets the hub react to it.
    DropEveryCat();
    for (int i = 0; i < 10 && !pack->cloneList.empty(); ++i) game->Frames(1);
    ASSERT_TRUE(pack->cloneList.empty());
    game->Frames(1);
  }
};

// The ceiling and the jump divisor step up only past each whole-unit threshold. Time scale 0 keeps the
// distance where the case puts it.
TEST_F(RunSessionTest, SpeedRampRaisesTheCeilingOnlyPastEachThreshold) {
  struct Case {
    float distance;
    float maxSpeed;
    float paramOfT;
    float runAnimTimeScale;
  };
  // The distance is floored before it is compared: 500.9 counts as 500 and keeps the ceiling of
  // 13, while 501 raises it to 15. The last step, at 1501, raises only the ceiling; the divisor
  // stays at 2 and the animation at 1.5.
  const Case cases[] = {
      {500.9f, 13, 1, 1.3f},  {501, 15, 1.5f, 1.3f},  {1000.5f, 15, 1.5f, 1.3f},
      {1001, 16.5f, 2, 1.5f}, {1500, 16.5f, 2, 1.5f}, {1501, 18, 2, 1.5f},
  };
  for (const Case& c : cases) {
    // A fresh run for each row, so no ceiling raised by an earlier row carries over.
    StartRun();
    game->world.clock.timeScale = 0;
    settings->distance = c.distance;
    game->Frames(1);
    SCOPED_TRACE(c.distance);
    EXPECT_EQ(settings->dis, std::floor(c.distance));
    EXPECT_EQ(settings->maxSpeed, c.maxSpeed);
    EXPECT_EQ(pack->paramOfT, c.paramOfT);
    EXPECT_EQ(Lead().timeScaleOfRunAnim, c.runAnimTimeScale);
  }
}

TEST_F(RunSessionTest, SpeedStepsPerFrameEvenWhileFrozen) {
  StartRun();
  game->world.clock.timeScale = 0;
  settings->currentSpeed = 10;
  const float distance = settings->distance;
  const float playTime = GameSettings::total_play_time;
  game->Frames(10);
  EXPECT_NEAR(settings->currentSpeed, 10.2f, 1e-4f) << "ten steps of 0.02";
  EXPECT_EQ(settings->distance, distance) << "distance stands still at time scale 0";
  EXPECT_EQ(GameSettings::total_play_time, playTime);

  // 12.99 is below the ceiling of 13, so one more step of 0.02 is taken and gives 13.01; from
  // there no further step follows.
  settings->currentSpeed = 12.99f;
  game->Frames(5);
  EXPECT_NEAR(settings->currentSpeed, 13.01f, 1e-4f) << "the last step may overshoot, then it holds";

  settings->currentSpeed = 14;
  game->Frames(5);
  EXPECT_EQ(settings->currentSpeed, 14) << "above the ceiling it neither rises nor falls";
}

TEST_F(RunSessionTest, DistanceAndCountersAdvanceOnlyWithCatsAlive) {
  StartRun();
  settings->coinCollected = 3;
  game->Frames(1);
  EXPECT_GT(settings->distance, 0);
  EXPECT_EQ(Label("DistanceText"), std::to_string(long(settings->dis)));
  EXPECT_EQ(Label("NumberOfCatsText"), "x 1");
  EXPECT_EQ(Label("CoinText"), "3");
  EXPECT_EQ(Label("FishText"), "0");

  // Read before the cats drop: the speed goes on rising until the pack is empty, which is why the
  // remembered speed must be greater than this one.
  const float speed = settings->currentSpeed;
  EmptyThePack();
  const float distance = settings->distance;
  settings->coinCollected = 9;
  // Half a second takes the countdown from about 6 to about 5.5, so it is running but still above
  // the 5 at which the circle starts to empty.
  game->Seconds(0.5f);
  EXPECT_EQ(settings->distance, distance);
  EXPECT_EQ(Label("NumberOfCatsText"), "x 0");
  EXPECT_EQ(Label("CoinText"), "3") << "the counters are not redrawn without cats";
  EXPECT_TRUE(settings->isReviving);
  EXPECT_GT(settings->previousSpeed, speed) << "the speed when the pack became empty";
  EXPECT_EQ(settings->currentSpeed, settings->previousSpeed) << "no rise while the countdown runs";
  EXPECT_EQ(settings->previousMaxSpeed, 13);
  EXPECT_FALSE(pack->shadow->ActiveSelf());
  EXPECT_GT(settings->countdownNumber, 5);
  EXPECT_EQ(settings->countdownCircle->Value(), 5) << "the circle is full until the countdown drops below 5";
}

TEST_F(RunSessionTest, HitCountersAreClampedAtZero) {
  StartRun();
  // Two negative values and a positive one: the 2 must survive, which tells a clamp from a plain
  // reset.
  settings->numberOfCatboxHit = -1;
  settings->numberOfCatcageHit = -3;
  settings->numberOfCatbinHit = 2;
  game->Frames(1);
  EXPECT_EQ(settings->numberOfCatboxHit, 0);
  EXPECT_EQ(settings->numberOfCatcageHit, 0);
  EXPECT_EQ(settings->numberOfCatbinHit, 2);
}

// Each tap takes a second off until the countdown is at or below 1; after that taps do nothing.
TEST_F(RunSessionTest, TapsShortenTheCountdownUntilTheLastSecond) {
  StartRun();
  EmptyThePack();
  const float frame = game->FrameSeconds();
  struct Step {
    bool tap;
    float expectedDrop;  // over the two frames of a tap, or one frame without
  };
  // A tap step plays two frames, and the countdown also runs down with time during them, so the
  // drop is the second taken off plus two frames.
  const float tap = 1 + 2 * frame;
  // From about 6: 4.9, 3.9, 2.9, then a plain frame, 1.8, 0.8 (the last tap that counts), 0.8.
  const Step steps[] = {{true, tap}, {true, tap}, {true, tap},       {false, frame},
                        {true, tap}, {true, tap}, {true, 2 * frame}, {true, 2 * frame}};
  for (const Step& step : steps) {
    const float before = settings->countdownNumber;
    if (step.tap) {
      game->Tap();
      game->Frames(2);
    } else {
      game->Frames(1);
    }
    EXPECT_NEAR(before - settings->countdownNumber, step.expectedDrop, 1e-4f) << "from " << before;
  }
  // The countdown stops a few frames short of zero, so the run is not over yet.
  EXPECT_FALSE(settings->flag);
  EXPECT_FALSE(settings->isGameover);
}

TEST_F(RunSessionTest, CountdownRunsOutBelowZero) {
  StartRun();
  EmptyThePack();
  // At 60 frames a second, 0.02 leaves about 0.003 after the first frame and falls below zero in
  // the second. The end then sets the value to exactly 0.
  settings->countdownNumber = 0.02f;
  game->Frames(1);
  EXPECT_FALSE(settings->isGameover) << "at exactly 0 or above the countdown is not over";
  game->Frames(1);
  EXPECT_TRUE(settings->isGameover);
  EXPECT_EQ(settings->countdownNumber, 0);
  EXPECT_FALSE(settings->reviveBtn->interactable);
  EXPECT_TRUE(settings->isReviving) << "the countdown state stays set after the end";
}

TEST_F(RunSessionTest, SecondEmptyPackAfterAReviveEndsTheRunAtOnce) {
  StartRun();
  EmptyThePack();
  // The state a granted revive leaves: the run's revive is used, one cat is back.
  settings->isReviving = false;
  // The flag is already true before the second empty pack, so it cannot show that the run ended;
  // the score checks below do.
  settings->isGameover = true;
  settings->isReviveBtnClicked = true;
  settings->countdownNumber = 6;
  pack->ReviveCat();
  // Gives the returned cat time in play, so that the next empty pack is a new event for the hub.
  game->Seconds(0.5f);
  settings->distance = 321.5f;
  EmptyThePack();
  EXPECT_FALSE(settings->isReviving) << "no second countdown";
  // Still the value set above, so no countdown has run.
  EXPECT_EQ(settings->countdownNumber, 6);
  // The distance may grow while the cats drop, hence a lower bound of 321 and a comparison with
  // the floored distance instead of a fixed score.
  EXPECT_GE(settings->currentScore, 321);
  EXPECT_EQ(settings->currentScore, settings->dis);
}

// The best is stored only when beaten; equal is not a new best.
TEST_F(RunSessionTest, RecordKeysAreWrittenOnlyForABetterScore) {
  enum Stored { kNone, kLower, kEqual, kHigher };
  struct Case {
    Stored stored;
    bool newBest;
  };
  for (Case c : {Case{kNone, true}, Case{kLower, true}, Case{kEqual, false}, Case{kHigher, false}}) {
    StartRun();
    // The fraction of 0.4 leaves room for the distance covered until the pack is empty; crossing
    // 251 would make the final score differ from the one read below.
    settings->distance = 250.4f;
    game->Frames(1);
    const float score = settings->dis;
    // The stored best is derived from the score just reached, since the equal case needs that
    // exact number. With nothing stored the comparison is against 0.
    const float best = c.stored == kNone ? 0 : c.stored == kLower ? 0.5f : c.stored == kEqual ? score : 1e6f;
    if (c.stored != kNone) game->platform.settings.Seed("CurrentHighestScore", best);
    EmptyThePack();
    settings->countdownNumber = -1;  // runs out in the next frame
    game->Frames(2);
    SCOPED_TRACE(best);
    ASSERT_TRUE(settings->isGameover);
    EXPECT_EQ(settings->currentScore, score);
    // The rows that expect no key rely on each StartRun beginning with an empty store, as the rows
    // before them have written one.
    EXPECT_EQ(game->platform.settings.HasKey("HighestScore"), c.newBest);
    EXPECT_EQ(settings->newHighestScore, c.newBest ? score : 0);
    EXPECT_EQ(game->platform.settings.GetFloat("CurrentHighestScore"), c.newBest ? score : best);
  }
}

TEST_F(RunSessionTest, StoredBestNeverGoesDownOverTwoRuns) {
  StartRun();
  // Captures by reference, so after the scene change the same lambda works on the newly fetched
  // hub and pack.
  const auto finishRunAt = [&](float distance) {
    settings->distance = distance;
    game->Frames(1);
    EmptyThePack();
    settings->countdownNumber = -1;
    game->Frames(2);
  };
  finishRunAt(800.2f);
  EXPECT_EQ(game->platform.settings.GetFloat("CurrentHighestScore"), 800);
  game->world.LoadScene(1);  // play again: a fresh hub, same store
  game->Frames(1);
  // The old hub and pack went with their scene, so both pointers must be fetched again before use.
  settings = game->Get<GameSettings>("GameSettings");
  pack = game->Get<PlayerManager>("PlayerManager");
  game->Seconds(1);
  // The frames before the end may carry 300.7 past 301, so the score is only bounded by 310; the
  // stored best must stay at 800 in both keys.
  finishRunAt(300.7f);
  EXPECT_EQ(settings->currentScore, settings->dis);
  EXPECT_LT(settings->currentScore, 310);
  EXPECT_EQ(settings->currentHighestScore, 800);
  EXPECT_EQ(game->platform.settings.GetFloat("CurrentHighestScore"), 800);
  EXPECT_EQ(game->platform.settings.GetFloat("HighestScore"), 800);
}

TEST_F(RunSessionTest, CreationAndFirstFrameSetTheRunUp) {
  // Set to another value first, so the 10 below must come from the start of the run.
  GameSettings::bgSpeed = 0;
  StartRun();
  EXPECT_EQ(GameSettings::bgSpeed, 10);
  EXPECT_EQ(game->world.clock.targetFrameRate, 60);
  EXPECT_TRUE(settings->isPlaying);
  EXPECT_FALSE(settings->isPausing);
  EXPECT_FALSE(settings->revivePanel->ActiveSelf());
  EXPECT_EQ(settings->countdownCircle->maxValue, 5);
  EXPECT_FALSE(GameSettings::isTutorialEnd);
  // The start helper has played one frame and one second by now, and both count as play time.
  EXPECT_NEAR(GameSettings::total_play_time, 1 + game->FrameSeconds(), 1e-3f);
  EXPECT_EQ(game->platform.probe.StartCount(), 1) << "the connection check of the first frame";
}

TEST_F(RunSessionTest, CompletedTutorialIsReadAtCreation) {
  // Built by hand instead of with StartRun, because the tutorial key must be in the store before
  // the scene is created and reads it.
  GameHarness::Options options;
  options.assets = root;
  game = std::make_unique<GameHarness>(options);
  game->platform.clips.Add({"music", 1});
  game->platform.settings.Seed("IgnoreTutorialLevel", 1);
  // Set beforehand to show that creation does not clear it when the tutorial is done.
  GameSettings::isTutorialPlay = true;
  game->Start(1);
  settings = game->Get<GameSettings>("GameSettings");
  EXPECT_EQ(settings->ignoreTutorialLevel, 1);
  EXPECT_TRUE(GameSettings::isTutorialEnd);
  EXPECT_TRUE(GameSettings::isTutorialPlay) << "a completed tutorial leaves the flag to the course";
}

TEST_F(RunSessionTest, ConnectionCheckStartsAProbeOnlyForItsTwoUses) {
  StartRun();
  const int before = game->platform.probe.StartCount();
  for (int i : {0, 3, -1}) settings->CheckConnection(i);
  EXPECT_EQ(game->platform.probe.StartCount(), before);
  settings->CheckConnection(2);
  EXPECT_EQ(game->platform.probe.StartCount(), before + 1);
  game->world.LoadScene(0);  // the answer arrives after the run scene has gone
  // Nothing is compared here: the test passes if these frames run without a failure although the
  // hub that asked no longer exists.
  game->Frames(3);
}

// The run scene with the services start-up, so that analytics events are recorded.
class RunWithServicesTest : public RunSessionTest {
 protected:
  std::string Scene() const override {
    std::string scene = kRunFixture;
    // Inserting before the last closing bracket makes the template the final entry of the scene's
    // outer array, so the fixture text must keep that bracket last.
    scene.insert(scene.rfind(']'), R"(, {"template": "Services"})");
    return scene;
  }
};

// The interstitial request of the first frame goes out before the game start is reported.
TEST_F(RunWithServicesTest, FirstFrameRequestsAnInterstitialThenReportsTheGameStart) {
  MyRemoteConfig::isGotAttributionEvent = true;  // the analytics gate is open
  // The counters are static and may hold earlier values, so the test compares increases of one
  // instead of totals.
  const int requests = GameSettings::fs_request_count;
  const int starts = GameSettings::game_start_count;
  StartRun();
  // Closed again before the checks, because a failed assertion leaves the test early and the
  // static would stay open for the next one.
  MyRemoteConfig::isGotAttributionEvent = false;
  std::vector<std::string> events;
  for (const cp::AnalyticsRecord& record : game->platform.analytics.Records())
    if (record.kind == cp::AnalyticsRecord::Kind::Event) events.push_back(record.name);
  // Finds the first event of each name; comparing the two iterators compares their places in the
  // reporting order.
  const auto request = std::find(events.begin(), events.end(), "fs_request");
  const auto start = std::find(events.begin(), events.end(), "game_start");
  ASSERT_NE(request, events.end());
  ASSERT_NE(start, events.end());
  EXPECT_LT(request, start);
  EXPECT_EQ(GameSettings::fs_request_count, requests + 1);
  EXPECT_EQ(GameSettings::game_start_count, starts + 1);
}

// What the end of a run leaves for the game-over screen and the analytics of the next run.
TEST_F(RunSessionTest, RunEndRecordsEarningsAndWhetherARevivePolicyHolds) {
  struct Case {
    bool reviveGranted;
    bool usedReviveBefore;  // left by an earlier run
    bool usedReviveAfter;
  };
  // The first row shows that a run without a revive clears the mark an earlier run left; the third
  // shows that a run with one keeps it.
  for (Case c : {Case{false, true, false}, Case{false, false, false}, Case{true, true, true}}) {
    StartRun();
    GameSettings::isUsingReviveInGameBefore = c.usedReviveBefore;
    settings->coinCollected = 4;
    settings->fishCollected = 2;
    if (c.reviveGranted) {  // the state a granted revive leaves: the next empty pack ends the run
      settings->isReviveBtnClicked = true;
      settings->isGameover = true;
    }
    // With the revive granted this alone ends the run. Otherwise it only opens the countdown,
    // which is then forced below zero and needs frames to take effect.
    EmptyThePack();
    if (!c.reviveGranted) {
      settings->countdownNumber = -1;
      game->Frames(2);
    }
    SCOPED_TRACE(c.reviveGranted);
    EXPECT_TRUE(settings->isGameover);
    EXPECT_EQ(GameSettings::gold_earned, 4);
    EXPECT_EQ(GameSettings::fish_earned, 2);
    EXPECT_EQ(GameSettings::isUsingReviveInGameBefore, c.usedReviveAfter);
    EXPECT_EQ(game->Get<cp::Text>("NumberOfCatsText")->text, "x 0");
  }
}

TEST_F(RunSessionTest, InterstitialClockRunsOnlyOnceTheFirstInterstitialWasShown) {
  for (bool shown : {false, true}) {
    StartRun();
    // Set after the start, so the start of the run cannot overwrite the case. One second of play
    // then gives 1 if an interstitial was shown and 0 if not.
    GameSettings::isFirstISShowed = shown;
    GameSettings::timeInterval = 0;
    game->Seconds(1);
    SCOPED_TRACE(shown);
    EXPECT_NEAR(GameSettings::timeInterval, shown ? 1 : 0, 1e-3f);
  }
}

TEST_F(RunSessionTest, ProbeResultSetsTheConnectionPropertyAndAppPausesReachTheAdService) {
  struct Case {
    int result;
    const char* connection;
  };
  StartRun();
  for (Case c : {Case{0, "online"}, Case{1, "offline"}, Case{-3, "offline"}}) {
    game->platform.probe.SetResult(c.result);
    settings->CheckConnection(2);
    // The answer does not come inside CheckConnection; the frames let the probe deliver it and the
    // property be set.
    game->Frames(2);
    std::string last;
    // The property is recorded again for every check, including those of earlier rows, so the loop
    // keeps the latest value.
    for (const cp::AnalyticsRecord& record : game->platform.analytics.Records())
      if (record.kind == cp::AnalyticsRecord::Kind::UserProperty && record.name == "connection")
        last = record.value;
    EXPECT_EQ(last, c.connection) << c.result;
  }
  // The pause is passed on within the call, so no frame is needed before the check.
  settings->OnAppPause(true);
  EXPECT_TRUE(game->platform.ads.ApplicationPaused());
  settings->OnAppPause(false);
  EXPECT_FALSE(game->platform.ads.ApplicationPaused());
}

}  // namespace
}  // namespace catpack::testing
