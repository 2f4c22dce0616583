/*
 * Gives service tests a world they build by hand, in which the test decides what the services
 * answer. ServicesTest resets the statics before its headless platform is built and again after
 * the world's objects are destroyed, so no static state carries over between tests. A test adds
 * the services object or opens the analytics gate directly, steps frames, then reads the recorded
 * events, tokens and log lines. FakeAds can take the ad service's place: code under test registers
 * handlers with it and the test fires them.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/session/GameSettings.h"
#include "platform/core/Log.h"
#include "platform/core/MainThread.h"
#include "platform/core/World.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/services/AdMediation.h"
#include "services/ads/Setup.h"
#include "services/analytics/AttributionStartup.h"
#include "services/analytics/MyRemoteConfig.h"

namespace catpack::testing {

// Puts every static of the services, and the session statics they touch, back to their start values.
inline void ResetServiceStatics() {
  cp::MainThread::Instance().Drain();  // continuations of an earlier world find their objects gone
  MyRemoteConfig::isGotAttributionEvent = false;
  MyRemoteConfig::isHomeScreen = false;
  MyRemoteConfig::isInitAttributionSuccess = false;
  MyRemoteConfig::isFetchingFirstTime = true;
  MyRemoteConfig::myIC = {};
  MyRemoteConfig::eventConfigs.reset();
  // Drops only the pointer; ServicesTest has already destroyed the world's objects when its
  // destructor gets here.
  MyRemoteConfig::myRCInstance = nullptr;
  catpack::Setup::userID.clear();
  catpack::Setup::appKey.clear();
  catpack::Setup::adQualityAppKey.clear();
  catpack::Setup::isSdkInitializing = true;
  // The list holds addresses, so the loop writes to the statics themselves; a new counter keeps
  // its old value between tests until it is added here.
  for (int* counter : {&GameSettings::rv_ready_count,
                       &GameSettings::rv_not_ready_count,
                       &GameSettings::rv_show_count,
                       &GameSettings::rv_show_failed_count,
                       &GameSettings::rv_finish_count,
                       &GameSettings::rv_click_count,
                       &GameSettings::fs_request_count,
                       &GameSettings::fs_request_failed_count,
                       &GameSettings::fs_request_success_count,
                       &GameSettings::fs_ready_count,
                       &GameSettings::fs_not_ready_count,
                       &GameSettings::fs_show_count,
                       &GameSettings::fs_show_failed_count,
                       &GameSettings::fs_click_count,
                       &GameSettings::bn_request_count,
                       &GameSettings::bn_request_failed_count,
                       &GameSettings::bn_request_success_count,
                       &GameSettings::bn_click_count,
                       &GameSettings::game_start_count,
                       &GameSettings::game_end_count,
                       &GameSettings::gold_earned,
                       &GameSettings::fish_earned,
                       &GameSettings::numberOfSession,
                       &GameSettings::delaySession})
    *counter = 0;
  GameSettings::isUsingReviveInGameBefore = false;
  GameSettings::isFirstISShowed = false;
  GameSettings::timeInterval = 0;
  GameSettings::total_play_time = 0;
  GameSettings::fs_show_placement.clear();
}

inline cp::AdEvent AdEventOf(cp::AdCallback kind) {
  cp::AdEvent event;
  event.kind = kind;
  return event;
}

// An ad service whose callbacks and readiness the test decides.
class FakeAds : public cp::AdMediation {
 public:
  bool interstitialReady = false;
  bool consumeOnShow = true;  // a shown interstitial is no longer ready
  int interstitialShows = 0;
  int interstitialLoads = 0;
  std::vector<std::pair<cp::BannerSize, cp::BannerPosition>> bannerLoads;

  // Calls the handlers of that kind at once, in the order they were added; with none registered
  // nothing happens.
  void Fire(cp::AdEvent event) {
    for (auto& handler : handlers[size_t(event.kind)]) handler(event);
  }
  void Fire(cp::AdCallback kind) { Fire(AdEventOf(kind)); }
  int HandlerCount(cp::AdCallback kind) const { return int(handlers[size_t(kind)].size()); }

  void SetUserId(const std::string&) override {}
  void SetConsent(bool) override {}
  void SetMetaData(const std::string&, const std::string&) override {}
  void Initialize(const std::string&) override {}
  void OnApplicationPause(bool) override {}
  // Handlers pile up per kind and none is removed, so code that registers twice is called twice by
  // Fire.
  void AddHandler(cp::AdCallback kind, Handler handler) override {
    handlers[size_t(kind)].push_back(std::move(handler));
  }
  // Only counts: the request makes nothing ready and fires no callback, so the test sets
  // interstitialReady and fires the outcome itself.
  void LoadInterstitial() override { ++interstitialLoads; }
  bool IsInterstitialReady() const override { return interstitialReady; }
  void ShowInterstitial() override {
    // Counted even when nothing is ready, so a show without a readiness check is visible to the
    // test.
    ++interstitialShows;
    if (consumeOnShow) interstitialReady = false;
  }
  bool IsRewardedVideoAvailable() const override { return false; }
  void ShowRewardedVideo() override {}
  void LoadBanner(const cp::BannerSize& size, cp::BannerPosition position) override {
    bannerLoads.emplace_back(size, position);
  }

 private:
  std::vector<Handler> handlers[cp::kAdCallbackCount];
};

// A hand-built world with the headless services, the statics reset, and the log captured.
class ServicesTest : public ::testing::Test {
 protected:
  // The comma expression resets the statics before the platform is constructed, then passes the
  // world on. The world can be used there because it is declared, and so built, before the
  // platform.
  explicit ServicesTest(cp::HeadlessOptions options = {})
      : platform((ResetServiceStatics(), world), std::move(options)) {
    // Added after the members are built, so lines logged during the platform's construction are
    // not captured. Errors go to their own list, the other levels to lines.
    logSink = cp::Log::AddSink([this](cp::LogLevel level, std::string_view text) {
      (level == cp::LogLevel::Error ? errors : lines).emplace_back(text);
    });
  }
  ~ServicesTest() override {
    // The objects go first, while platform and fakeAds still exist. The sink goes last, so what
    // the teardown logs is still collected, and it is gone before the vectors it writes to.
    world.DestroyAll();
    ResetServiceStatics();
    cp::Log::RemoveSink(logSink);
  }

  // The services object as the template builds it.
  cp::Object& AddServices(std::string name = "Services") {
    cp::Object& object = world.NewObject(std::move(name));
    object.Add<MyRemoteConfig>();
    object.Add<AttributionStartup>();
    object.Add<catpack::Setup>();
    return object;
  }
  // A MyRemoteConfig with the values in force as given, without the start-up.
  void OpenGate(std::vector<EventConfig> rules = {}) {
    world.NewObject("RemoteConfig").Add<MyRemoteConfig>();
    platform.attribution.Start({});
    // With no rules given the list is present but empty, unlike the absent list the reset leaves.
    MyRemoteConfig::eventConfigs = std::move(rules);
    MyRemoteConfig::isGotAttributionEvent = true;
  }
  void UseFakeAds() { world.Provide<cp::AdMediation>(fakeAds); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) platform.Step(1.0f / 60);
  }

  // Events as (name, params) in the order reported.
  std::vector<cp::AnalyticsRecord> Events() const {
    // The records are copied, so events reported after the call do not show up in the result.
    std::vector<cp::AnalyticsRecord> events;
    for (const auto& record : platform.analytics.Records())
      if (record.kind == cp::AnalyticsRecord::Kind::Event) events.push_back(record);
    return events;
  }
  const std::vector<std::string>& Tokens() const { return platform.attribution.Tokens(); }

  cp::World world;
  cp::HeadlessPlatform platform;
  FakeAds fakeAds;
  std::vector<std::string> lines;
  std::vector<std::string> errors;

 private:
  int logSink = 0;
};

inline EventConfig Rule(std::string eventName, std::string paramName, std::string paramValue,
                        std::string comparisonMethod, std::string eventToken) {
  return {std::move(eventName),        std::move(paramName),  std::move(paramValue),
          std::move(comparisonMethod), std::move(eventToken), ""};
}

}  // namespace catpack::testing
