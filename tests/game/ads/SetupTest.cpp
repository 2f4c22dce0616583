/*
 * Checks how the start-up component brings up the analytics, ad and ad quality services, and what
 * its handlers do when the ad service calls back. A test puts its service doubles in the world,
 * then calls AddServices, and either runs frames to look at the start-up calls or fires ad
 * callbacks through the fake ad service. Handler results are read from the analytics records and
 * from the static counters and timer in GameSettings. Game events go out after OpenGate has been
 * called, while ad impressions and the timer reset need no open gate.
 */
#include <gtest/gtest.h>

#include "game/ServicesFixture.h"
#include "game/ads/AdLoadRequests.h"
#include "platform/services/ServiceConfig.h"
#include "platform/storage/DeviceIdentifier.h"

namespace catpack::testing {
namespace {

using Params = cp::AnalyticsParams;
using cp::AdCallback;

// Supplies the configuration and the device identifier that the start-up reads. Both are provided
// in the constructor, so they are in the world before a test body can call AddServices.
class SetupTest : public ServicesTest {
 protected:
  SetupTest() {
    config.appKey = "0123456ab";
    config.adQualityAppKey = "01234567-89ab-cdef-0123-456789abcdef";
    config.adPlatformName = "test_ads";
    world.Provide(config);
    world.Provide(device);
  }

  // Builds a callback event that carries an error. A description of std::nullopt stands for an
  // error that came without text, which is a different input from an empty string.
  cp::AdEvent Error(AdCallback kind, int code, std::optional<std::string> description) {
    cp::AdEvent event = AdEventOf(kind);
    event.error = cp::AdError{code, std::move(description)};
    return event;
  }

  cp::ServiceConfig config;
  cp::DeviceIdentifier device{"device-42"};
};

TEST_F(SetupTest, StartsTheServicesOnceInOrderWithTheConfiguredKeys) {
  AddServices();
  // One frame is enough for the whole start-up: the flag checked next is already false after it.
  Frames(1);
  EXPECT_FALSE(catpack::Setup::isSdkInitializing);
  EXPECT_EQ(catpack::Setup::userID, "device-42");
  const auto& records = platform.analytics.Records();
  // Stops the test before the indexing below if records are missing. More than two are accepted,
  // since just the first two and their order matter here.
  ASSERT_GE(records.size(), 2u);
  EXPECT_EQ(records[0],
            (cp::AnalyticsRecord{cp::AnalyticsRecord::Kind::UserProperty, "app_tracking_status", {}, "-1"}));
  EXPECT_EQ(records[1], (cp::AnalyticsRecord{cp::AnalyticsRecord::Kind::UserId, "", {}, "device-42"}));
  cp::TestAdsMediation& ads = platform.ads;
  EXPECT_EQ(ads.UserId(), "device-42");
  EXPECT_TRUE(ads.Consent());
  EXPECT_EQ(ads.MetaData("do_not_sell"), "false");
  EXPECT_EQ(ads.MetaData("is_child_directed"), "false");
  EXPECT_TRUE(ads.AdQualityStarted());
  EXPECT_EQ(ads.AdQualitySettings().userId, "device-42");
  EXPECT_FALSE(ads.AdQualitySettings().testMode);
  EXPECT_EQ(ads.AdQualitySettings().logLevel, 3);
  EXPECT_TRUE(ads.AdQualityConsent());
  EXPECT_TRUE(ads.Initialized());
  EXPECT_EQ(catpack::Setup::appKey, "0123456ab");

  // A second Setup with a different identifier at hand must leave the static userID alone. If
  // start-up ran once per component, userID would become "another" here.
  device.id = "another";
  world.NewObject("Later").Add<catpack::Setup>();
  Frames(1);
  EXPECT_EQ(catpack::Setup::userID, "device-42")
      << "the start-up and its identifiers belong to the first Setup";
}

// The analytics, ad quality and ad doubles write into one shared list, so the comparison covers
// the order between services and not just within each. The user id and the consent reach the ad
// service before its init, which comes last of all. In the quality init line, 0 is the test mode
// being off and 3 is the log level.
TEST_F(SetupTest, TheStartUpCallsGoOutInOrder) {
  CallLog log;
  UseFakeAds();
  // The fake ad service is pointed at the same list before AddServices; otherwise its calls would
  // be absent from the expected sequence.
  fakeAds.calls = &log.calls;
  world.Provide<cp::Analytics>(log);
  world.Provide<cp::AdQuality>(log);
  AddServices();
  Frames(1);
  EXPECT_EQ(log.calls,
            (std::vector<std::string>{"analytics app_tracking_status -1", "analytics user id device-42",
                                      "ads user id device-42", "ads consent 1", "ads meta do_not_sell false",
                                      "ads meta is_child_directed false",
                                      "quality init " + config.adQualityAppKey + " device-42 0 3",
                                      "quality consent 1", "ads init 0123456ab"}));
}

TEST_F(SetupTest, AppPausesReachTheAdService) {
  UseFakeAds();
  AddServices();
  world.SetAppPaused(true);
  world.SetAppPaused(false);
  EXPECT_EQ(fakeAds.pauses, (std::vector<bool>{true, false}));
}

// Every callback fired with every payload filled: only the fourteen acting handlers report anything or
// touch the interstitial timer.
TEST_F(SetupTest, FourteenOfTheHandlersActAndTheOthersDoNothing) {
  UseFakeAds();
  AddServices();
  OpenGate();
  std::vector<std::string_view> acting;
  for (int kind = 0; kind < cp::kAdCallbackCount; ++kind) {
    // Both values are set again on every pass so that one handler's effect can't leak into the
    // next. The placement is one that interstitial reports accept, and 5 is a marker that a timer
    // reset to 0 would change.
    GameSettings::fs_show_placement = "end_screen";
    GameSettings::timeInterval = 5;
    const size_t before = platform.analytics.Records().size();
    // The event carries an error and an impression whatever its kind, so a handler that stays
    // silent does so by design and not for want of data.
    cp::AdEvent event = Error(AdCallback(kind), 1, "d");
    event.impression = cp::AdImpression{};
    fakeAds.Fire(event);
    // Either sign is enough. The timer half catches a handler that resets the timer without adding
    // an analytics record.
    if (platform.analytics.Records().size() != before || GameSettings::timeInterval != 5)
      acting.push_back(cp::AdCallbackName(AdCallback(kind)));
  }
  EXPECT_EQ(acting,
            (std::vector<std::string_view>{
                "RewardedVideoAdOpenedEvent", "RewardedVideoAdClosedEvent", "RewardedVideoAdShowFailedEvent",
                "RewardedVideoAdClickedEvent", "InterstitialAdReadyEvent", "InterstitialAdLoadFailedEvent",
                "InterstitialAdClosedEvent", "InterstitialAdShowSucceededEvent",
                "InterstitialAdShowFailedEvent", "InterstitialAdClickedEvent", "BannerAdLoadedEvent",
                "BannerAdLoadFailedEvent", "BannerAdClickedEvent", "ImpressionSuccessEvent"}));
}

TEST_F(SetupTest, RegistersOneHandlerForEachCallbackOnce) {
  UseFakeAds();
  AddServices();
  // Running further frames after the services are added shows that registration isn't repeated. A
  // second handler for one callback would report the same ad event twice.
  Frames(2);
  for (int kind = 0; kind < cp::kAdCallbackCount; ++kind)
    EXPECT_EQ(fakeAds.HandlerCount(AdCallback(kind)), 1);
}

// The second argument replaces the separator between "code" and the number, giving "code : 3" in
// place of "code: 3". The separator before the description stays the same, and a missing
// description leaves nothing after it.
TEST_F(SetupTest, ErrorTextsNameTheCodeAndTheDescription) {
  EXPECT_EQ(catpack::Setup::ErrorText(Error(AdCallback::RewardedVideoAdShowFailedEvent, 3, "no fill")),
            "code: 3, description : no fill");
  EXPECT_EQ(catpack::Setup::ErrorText(Error(AdCallback::InterstitialAdShowFailedEvent, 3, "no fill"), " : "),
            "code : 3, description : no fill");
  EXPECT_EQ(catpack::Setup::ErrorText(Error(AdCallback::BannerAdLoadFailedEvent, -1, std::nullopt)),
            "code: -1, description : ");
}

// Thirteen callbacks are fired and twelve events are expected, because the rewarded callback
// raises none. Every count is 1, which shows that the kinds have separate counters: a showing and
// a failed showing don't add up. The failed interstitial showing writes "code : 3", while the
// failed rewarded video writes "code: 3".
TEST_F(SetupTest, TheActingHandlersRaiseTheirEvents) {
  UseFakeAds();
  AddServices();
  OpenGate();
  GameSettings::fs_show_placement = "end_screen";
  fakeAds.Fire(AdCallback::RewardedVideoAdOpenedEvent);
  fakeAds.Fire(Error(AdCallback::RewardedVideoAdShowFailedEvent, 3, "busy"));
  fakeAds.Fire(AdCallback::RewardedVideoAdClosedEvent);
  fakeAds.Fire(AdCallback::RewardedVideoAdClickedEvent);
  fakeAds.Fire(AdCallback::RewardedVideoAdRewardedEvent);
  fakeAds.Fire(AdCallback::InterstitialAdReadyEvent);
  fakeAds.Fire(Error(AdCallback::InterstitialAdLoadFailedEvent, 509, "no fill"));
  fakeAds.Fire(AdCallback::InterstitialAdShowSucceededEvent);
  fakeAds.Fire(Error(AdCallback::InterstitialAdShowFailedEvent, 3, "busy"));
  fakeAds.Fire(AdCallback::InterstitialAdClickedEvent);
  fakeAds.Fire(AdCallback::BannerAdLoadedEvent);
  fakeAds.Fire(Error(AdCallback::BannerAdLoadFailedEvent, 510, std::nullopt));
  fakeAds.Fire(AdCallback::BannerAdClickedEvent);
  std::vector<std::pair<std::string, Params>> got;
  for (const auto& event : Events()) got.emplace_back(event.name, event.params);
  const std::vector<std::pair<std::string, Params>> expected = {
      {"rv_show", {{"placement", "end_screen"}, {"count", "1"}}},
      {"rv_show_failed",
       {{"placement", "end_screen"}, {"count", "1"}, {"log", "code: 3, description : busy"}}},
      {"rv_finish", {{"placement", "end_screen"}, {"count", "1"}}},
      {"rv_click", {{"placement", "end_screen"}, {"count", "1"}}},
      {"fs_request_success", {{"count", "1"}}},
      {"fs_request_failed", {{"count", "1"}, {"log", "code: 509, description : no fill"}}},
      {"fs_show", {{"placement", "end_screen"}, {"count", "1"}}},
      {"fs_show_failed",
       {{"placement", "end_screen"}, {"count", "1"}, {"log", "code : 3, description : busy"}}},
      {"fs_click", {{"placement", "end_screen"}, {"count", "1"}}},
      {"bn_request_success", {{"count", "1"}}},
      {"bn_request_failed", {{"count", "1"}, {"log", "code: 510, description : "}}},
      {"bn_click", {{"count", "1"}}},
  };
  EXPECT_EQ(got, expected);
}

TEST_F(SetupTest, AnInterstitialAtAnUnknownPlacementIsNotCountedButStillResetsTheTimer) {
  UseFakeAds();
  AddServices();
  OpenGate();
  // The event functions themselves count an interstitial at any placement while the gate is open.
  // The zero sum below therefore means that the handlers test the placement first and don't call
  // those functions for an unknown one.
  GameSettings::fs_show_placement = "";
  GameSettings::timeInterval = 42;
  fakeAds.Fire(AdCallback::InterstitialAdShowSucceededEvent);
  fakeAds.Fire(AdCallback::InterstitialAdClickedEvent);
  fakeAds.Fire(Error(AdCallback::InterstitialAdShowFailedEvent, 3, "x"));
  fakeAds.Fire(AdCallback::InterstitialAdClosedEvent);
  EXPECT_EQ(GameSettings::fs_show_count + GameSettings::fs_click_count + GameSettings::fs_show_failed_count,
            0);
  EXPECT_TRUE(Events().empty());
  EXPECT_EQ(GameSettings::timeInterval, 0);
}

// OpenGate is left out on purpose: the reset from 7 to 0 must not depend on the remote values
// having arrived.
TEST_F(SetupTest, AClosingInterstitialResetsTheTimerBeforeTheGateOpens) {
  UseFakeAds();
  AddServices();
  GameSettings::timeInterval = 7;
  fakeAds.Fire(AdCallback::InterstitialAdClosedEvent);
  EXPECT_EQ(GameSettings::timeInterval, 0);
}

// Four callbacks give two events: one impression without revenue, whose value is empty text, and
// one with 0.006. A success callback without an impression, and the data-ready callback even with
// a full one, report nothing. The ad platform comes from the configuration, the ad format from the
// instance name.
TEST_F(SetupTest, ImpressionsAreReportedUngatedWithSixParameters) {
  UseFakeAds();
  AddServices();
  cp::AdEvent event = AdEventOf(AdCallback::ImpressionSuccessEvent);
  event.impression = cp::AdImpression{};
  event.impression->adNetwork = "net";
  event.impression->adUnit = "interstitial";
  event.impression->instanceName = "Bidding";
  fakeAds.Fire(event);
  event.impression->revenue = 0.006;
  fakeAds.Fire(event);
  fakeAds.Fire(AdCallback::ImpressionSuccessEvent);  // no impression record
  event.kind = AdCallback::ImpressionDataReadyEvent;
  fakeAds.Fire(event);
  ASSERT_EQ(Events().size(), 2u);
  EXPECT_EQ(Events()[0].name, "ad_impression");
  EXPECT_EQ(Events()[0].params, (Params{{"ad_platform", "test_ads"},
                                        {"ad_source", "net"},
                                        {"ad_unit_name", "interstitial"},
                                        {"ad_format", "Bidding"},
                                        {"currency", "USD"},
                                        {"value", ""}}));
  EXPECT_EQ(Events()[1].params.back(), (std::pair<std::string, std::string>{"value", "0.006"}));
}

TEST_F(SetupTest, HandlersOfADestroyedSetupDoNothing) {
  UseFakeAds();
  cp::Object& object = AddServices();
  // With the gate open, a handler that still ran would raise the count to 1, so the zero at the
  // end can't be put down to a closed gate.
  OpenGate();
  world.Destroy(object);
  Frames(1);
  fakeAds.Fire(AdCallback::RewardedVideoAdOpenedEvent);
  EXPECT_EQ(GameSettings::rv_show_count, 0);
}

// AddServices isn't called, so the load functions are shown to work without a Setup in the world.
// Each makes one load call and raises one request event.
TEST_F(SetupTest, LoadRequestsRaiseTheirEventFirst) {
  UseFakeAds();
  OpenGate();
  LoadInterstitialAd(world);
  LoadBannerAd(world, cp::BannerSize::Smart(), cp::BannerPosition::Top);
  EXPECT_EQ(fakeAds.interstitialLoads, 1);
  ASSERT_EQ(fakeAds.bannerLoads.size(), 1u);
  EXPECT_EQ(fakeAds.bannerLoads[0].second, cp::BannerPosition::Top);
  ASSERT_EQ(Events().size(), 2u);
  EXPECT_EQ(Events()[0].name, "fs_request");
  EXPECT_EQ(Events()[1].name, "bn_request");
}

}  // namespace
}  // namespace catpack::testing
