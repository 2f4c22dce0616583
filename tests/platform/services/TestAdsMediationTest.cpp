/*
 * Drives the ads simulator through loads, shows and failures and checks the callbacks it raises. A
 * call only starts work; its callbacks come in a later Update, whose argument is also what moves
 * simulated time, so nothing here sleeps. The fixture keeps handler names and pause changes in one
 * list, whole events in a second and traced calls in a third. A test builds a simulator, usually
 * starts it, and then compares these lists after each step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/services/ServiceError.h"
#include "platform/services/TestAdsMediation.h"

namespace cp {
namespace {

// A simulator with a handler on every callback; `log` collects handler names and the pause hook, in order.
class TestAdsTest : public testing::Test {
 protected:
  // Can be called again within a test: it replaces the simulator but leaves the lists alone, and
  // Start then clears log and events.
  void Build(TestAdsConfig config) {
    ads = std::make_unique<TestAdsMediation>(std::move(config));
    // Callback kinds are numbered from 0 without gaps, so the cast reaches each of them.
    for (int i = 0; i < kAdCallbackCount; ++i) {
      ads->AddHandler(AdCallback(i), [this](const AdEvent& event) {
        log.emplace_back(AdCallbackName(event.kind));
        events.push_back(event);
      });
    }
    ads->SetPauseHook([this](bool paused) { log.push_back(paused ? "pause" : "resume"); });
    ads->SetTraceSink([this](TestAdsMediation::TraceKind kind, std::string_view name) {
      // Callback traces are left out here because the handlers above already log them.
      if (kind == TestAdsMediation::TraceKind::Call) calls.emplace_back(name);
    });
  }

  // Starts the service and lets the first rewarded video load.
  void Start() {
    ads->Initialize("key");
    // The first update delivers the initialisation callback, which starts the rewarded load, and
    // the second can report that load.
    ads->Update(0.1);
    ads->Update(0.1);
    // Tests then see only what follows the start. The calls list is kept, so it still begins with
    // "init".
    log.clear();
    events.clear();
  }

  // The exchange empties the log, so each call returns only the names added since the last one.
  std::vector<std::string> TakeLog() { return std::exchange(log, {}); }
  // Returns the earliest event of the kind, or null. The pointer leads into events, so use it
  // before another callback adds to that list.
  const AdEvent* Find(AdCallback kind) const {
    for (const auto& event : events) {
      if (event.kind == kind) return &event;
    }
    return nullptr;
  }

  std::unique_ptr<TestAdsMediation> ads;
  std::vector<std::string> log;
  std::vector<AdEvent> events;
  std::vector<std::string> calls;
};

TEST_F(TestAdsTest, NothingLoadsBeforeInitialisationAndCallbacksWaitForTheUpdate) {
  Build(TestAdsConfig::Scripted(true, true, true, 1.0));
  // A load asked for before Initialize is dropped, not kept for later: no interstitial callback
  // follows the initialisation below.
  ads->LoadInterstitial();
  ads->Update(1.0);
  EXPECT_TRUE(TakeLog().empty());
  EXPECT_FALSE(ads->IsInterstitialReady());

  ads->Initialize("key");
  EXPECT_TRUE(log.empty());
  // An update of zero seconds moves no time but still delivers what is due.
  ads->Update(0);
  EXPECT_EQ(TakeLog(), std::vector<std::string>{"SdkInitializationCompletedEvent"});
  ads->Update(0);  // the rewarded load started by the callback reports in the next update
  EXPECT_EQ(TakeLog(), std::vector<std::string>{"RewardedVideoAvailabilityChangedEvent"});
  EXPECT_TRUE(ads->IsRewardedVideoAvailable());
}

TEST_F(TestAdsTest, LoadsReportFillOrNoFillAfterTheirLatency) {
  struct Case {
    bool fill;
    std::vector<std::string> interstitial;
    std::vector<std::string> banner;
  };
  for (const Case& c : {Case{true,
                             {"InterstitialAdReadyEvent"},
                             {"BannerAdLoadedEvent", "ImpressionSuccessEvent", "ImpressionDataReadyEvent"}},
                        Case{false, {"InterstitialAdLoadFailedEvent"}, {"BannerAdLoadFailedEvent"}}}) {
    SCOPED_TRACE(c.fill);
    auto config = TestAdsConfig::Scripted(false, c.fill, c.fill, 1.0);  // no rewarded traffic
    config.loadSeconds = 0.5;
    Build(config);
    Start();
    ads->LoadInterstitial();
    // 0.4 s is short of the 0.5 s latency; the next 0.2 s brings the total to 0.6 s and the
    // result.
    ads->Update(0.4);
    EXPECT_TRUE(TakeLog().empty());
    ads->Update(0.2);
    EXPECT_EQ(TakeLog(), c.interstitial);
    EXPECT_EQ(ads->IsInterstitialReady(), c.fill);

    ads->LoadBanner(BannerSize::Smart(), BannerPosition::Bottom);
    // A loaded banner is on screen at once, so its impression callbacks come in the same update,
    // with no show call.
    ads->Update(0.6);
    EXPECT_EQ(TakeLog(), c.banner);
    EXPECT_EQ(ads->BannerVisible(), c.fill);
    if (!c.fill) {
      // TakeLog does not empty events, so the earlier interstitial failure can still be found.
      const auto* failed = Find(AdCallback::InterstitialAdLoadFailedEvent);
      ASSERT_NE(failed, nullptr);
      ASSERT_TRUE(failed->error.has_value());
      EXPECT_EQ(failed->error->code, TestAdsMediation::kNoFill);
      EXPECT_TRUE(failed->error->description.has_value());
    }
  }
}

TEST_F(TestAdsTest, FullScreenInterstitialPausesTheAppUntilItCloses) {
  Build(TestAdsConfig::Scripted(true, true, true, 2.0));
  Start();
  ads->LoadInterstitial();
  ads->Update(0);
  TakeLog();
  ads->ShowInterstitial();
  // The ad is used up by the show call itself, before any update.
  EXPECT_FALSE(ads->IsInterstitialReady());
  ads->Update(0);
  // The pause hook runs before the opened handler and, further down, the resume before the closed
  // handler, so each handler finds the app already in its new state.
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"pause", "InterstitialAdOpenedEvent",
                                                 "InterstitialAdShowSucceededEvent", "ImpressionSuccessEvent",
                                                 "ImpressionDataReadyEvent"}));
  EXPECT_EQ(ads->ShowingAd(), AdFormat::Interstitial);
  // The ad lasts 2.0 s: after 1.9 s it is still open, and after 2.1 s it has closed.
  ads->Update(1.9);
  EXPECT_TRUE(TakeLog().empty());
  ads->Update(0.2);
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"resume", "InterstitialAdClosedEvent"}));
  EXPECT_FALSE(ads->ShowingAd().has_value());
  // The rewarded load that initialisation starts is internal, so it does not show up as a call.
  EXPECT_EQ(calls, (std::vector<std::string>{"init", "load_interstitial", "show_interstitial"}));
}

TEST_F(TestAdsTest, RewardedVideoRunsItsWholeSequenceAndLoadsTheNextOne) {
  Build(TestAdsConfig::Scripted(true, true, true, 1.0));
  Start();
  ads->ShowRewardedVideo();
  ads->Update(0);
  ads->Update(1.0);
  // The names up to the impressions come from the first update, the rest from the second.
  // Availability changes right after opening because the video is used up, and again in the next
  // update once a new one has loaded.
  EXPECT_EQ(TakeLog(),
            (std::vector<std::string>{
                "pause", "RewardedVideoAdOpenedEvent", "RewardedVideoAvailabilityChangedEvent",
                "RewardedVideoAdStartedEvent", "ImpressionSuccessEvent", "ImpressionDataReadyEvent", "resume",
                "RewardedVideoAdEndedEvent", "RewardedVideoAdRewardedEvent", "RewardedVideoAdClosedEvent"}));
  EXPECT_FALSE(ads->IsRewardedVideoAvailable());
  ads->Update(0);
  EXPECT_EQ(TakeLog(), std::vector<std::string>{"RewardedVideoAvailabilityChangedEvent"});
  EXPECT_TRUE(ads->IsRewardedVideoAvailable());
  EXPECT_EQ(calls.back(), "show_rewarded");
}

TEST_F(TestAdsTest, ShowingWithoutAReadyAdFailsWithAnErrorRecord) {
  Build(TestAdsConfig::Scripted(false, false, false, 1.0));
  Start();
  // With no fill in any format nothing is ready, so both shows report the no-fill code, not the
  // one for a failed show.
  ads->ShowInterstitial();
  ads->ShowRewardedVideo();
  ads->Update(0);
  EXPECT_EQ(TakeLog(),
            (std::vector<std::string>{"InterstitialAdShowFailedEvent", "RewardedVideoAdShowFailedEvent"}));
  for (const auto& event : events) {
    ASSERT_TRUE(event.error.has_value());
    EXPECT_EQ(event.error->code, TestAdsMediation::kNoFill);
  }
}

TEST_F(TestAdsTest, AFailedShowUsesTheAdUpAndARewardedVideoLoadsAgain) {
  auto config = TestAdsConfig::Scripted(true, true, true, 1.0);
  // At a rate of 1 a show fails even though its ad is loaded and ready.
  config.interstitial.showFailureRate = 1;
  config.rewarded.showFailureRate = 1;
  Build(config);
  Start();
  ads->LoadInterstitial();
  ads->Update(0);
  TakeLog();
  ads->ShowInterstitial();
  ads->ShowRewardedVideo();
  // The failed show has already taken both ads, although its callbacks wait for the update.
  EXPECT_FALSE(ads->IsInterstitialReady());
  EXPECT_FALSE(ads->IsRewardedVideoAvailable());
  ads->Update(0);
  // The rewarded video, used up, is looked for again at once.
  EXPECT_EQ(TakeLog(),
            (std::vector<std::string>{"InterstitialAdShowFailedEvent", "RewardedVideoAdShowFailedEvent",
                                      "RewardedVideoAvailabilityChangedEvent"}));
  const auto* failed = Find(AdCallback::InterstitialAdShowFailedEvent);
  ASSERT_TRUE(failed && failed->error);
  EXPECT_EQ(failed->error->code, TestAdFormatConfig::kShowFailedCode);
  EXPECT_FALSE(ads->ShowingAd().has_value());
  EXPECT_TRUE(ads->IsRewardedVideoAvailable());
}

TEST_F(TestAdsTest, ImpressionsCarryTheConfiguredRevenueOrNone) {
  // The second round has no revenue configured, and the impression has to leave it absent instead
  // of reporting zero.
  for (const std::optional<double> revenue : {std::optional<double>(0.25), std::optional<double>()}) {
    auto config = TestAdsConfig::Scripted(true, true, true, 1.0);
    config.banner.revenue = revenue;
    Build(config);
    Start();
    ads->LoadBanner(BannerSize::Smart(), BannerPosition::Bottom);
    ads->Update(0);
    const auto* impression = Find(AdCallback::ImpressionSuccessEvent);
    ASSERT_NE(impression, nullptr);
    ASSERT_TRUE(impression->impression.has_value());
    EXPECT_EQ(impression->impression->revenue, revenue);
    EXPECT_EQ(impression->impression->adUnit, "banner");
    EXPECT_EQ(impression->impression->adNetwork, config.adNetwork);
  }
}

TEST_F(TestAdsTest, EveryRegisteredHandlerRunsAndTheCallbackIsTracedOnce) {
  Build(TestAdsConfig::Scripted(true, true, true, 1.0));
  int second = 0;
  // Handlers add up: the one the fixture registered for this callback still runs.
  ads->AddHandler(AdCallback::SdkInitializationCompletedEvent, [&](const AdEvent&) { ++second; });
  std::vector<std::string> traced;
  ads->SetTraceSink([&](TestAdsMediation::TraceKind kind, std::string_view name) {
    if (kind == TestAdsMediation::TraceKind::Callback) traced.emplace_back(name);
  });
  ads->Initialize("key");
  ads->Update(0);
  EXPECT_EQ(TakeLog(), std::vector<std::string>{"SdkInitializationCompletedEvent"});
  EXPECT_EQ(second, 1);
  // Two handlers ran but there is one trace, so tracing goes by callback and not by handler.
  EXPECT_EQ(traced, std::vector<std::string>{"SdkInitializationCompletedEvent"});
}

TEST_F(TestAdsTest, PartialFillIsTheSameForTheSameSeed) {
  // Builds a new simulator for each run, so equal strings can come only from the seed and not from
  // state left by the run before.
  const auto outcomes = [this](uint32_t seed) {
    auto config = TestAdsConfig::Scripted(true, true, true, 1.0);
    config.seed = seed;
    config.interstitial.fill = 0.5;
    Build(config);
    Start();
    std::string result;
    for (int i = 0; i < 32; ++i) {
      ads->LoadInterstitial();
      ads->Update(0);
      // at(0) throws if a load reported nothing, so a silent load fails the test instead of
      // counting as no fill.
      result += TakeLog().at(0) == "InterstitialAdReadyEvent" ? 'y' : 'n';
    }
    return result;
  };
  const auto first = outcomes(7);
  EXPECT_EQ(first, outcomes(7));
  // Both letters have to occur; otherwise a simulator that always filled, or never did, would pass
  // the comparison above.
  EXPECT_NE(first.find('y'), std::string::npos);
  EXPECT_NE(first.find('n'), std::string::npos);
}

TEST(TestAdsConfig, BadMembersAreNamedInTheError) {
  struct Case {
    const char* json;
    const char* member;
  };
  for (const Case& c :
       {Case{R"({"interstitial": {"fill": 1.5}})", "interstitial.fill"},
        Case{R"({"ad_seconds": "long"})", "ad_seconds"}, Case{R"({"banner": []})", "banner"},
        Case{R"({"rewarded": {"revenue": -1}})", "rewarded.revenue"}, Case{"{", "not valid JSON"}}) {
    try {
      TestAdsConfig::Parse(c.json, "ads.json");
      ADD_FAILURE() << c.json;
    } catch (const ServiceError& e) {
      const std::string message = e.what();
      // Searching backwards from position 0 can match only at the start, so this is a prefix test
      // for the file name.
      EXPECT_EQ(message.rfind("ads.json: ", 0), 0u) << message;
      EXPECT_NE(message.find(c.member), std::string::npos) << message;
    }
  }
  // A null revenue is accepted and means none, while the -1 above is refused. The whole number 2
  // is read as 2.0 seconds.
  const auto config =
      TestAdsConfig::Parse(R"({"rewarded": {"revenue": null}, "load_seconds": 2})", "ads.json");
  EXPECT_FALSE(config.rewarded.revenue.has_value());
  EXPECT_EQ(config.loadSeconds, 2.0);
}

}  // namespace
}  // namespace cp
