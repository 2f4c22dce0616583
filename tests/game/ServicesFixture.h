/*
 * Gives tests a world on the headless platform in which they play the part of the outside
 * services. ServicesTest resets the process-wide statics around each test, wires the platform in
 * and collects the log. AddServices builds the real start-up components, while OpenGate sets the
 * state they would lead to directly. FakeAds takes the ad service's place after UseFakeAds, and
 * FakeRemoteConfig answers through the world's continuation queue. When FakeAds::calls points at
 * CallLog::calls, the calls into both end up in one list, so their order can be compared.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/FreshStatics.h"
#include "game/ads/Setup.h"
#include "game/analytics/AttributionStartup.h"
#include "game/analytics/MyRemoteConfig.h"
#include "game/session/GameSettings.h"
#include "platform/core/ContinuationQueue.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/services/AdMediation.h"
#include "platform/services/AdQuality.h"
#include "platform/services/Analytics.h"
#include "platform/services/RemoteConfig.h"
#include "platform/wiring/PlatformWiring.h"

namespace catpack::testing {

// Fields other than the kind keep the defaults of AdEvent.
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

  // Runs the handlers at once, in the order they were added. A handler must not add another for
  // the same kind, because growing the vector would invalidate this loop.
  void Fire(cp::AdEvent event) {
    for (auto& handler : handlers[size_t(event.kind)]) handler(event);
  }
  void Fire(cp::AdCallback kind) { Fire(AdEventOf(kind)); }
  int HandlerCount(cp::AdCallback kind) const { return int(handlers[size_t(kind)].size()); }

  // Not owned: the vector must outlive every call made on this object.
  std::vector<std::string>* calls = nullptr;  // where the start-up calls go, when set
  std::vector<bool> pauses;

  // Booleans are noted as digits, so consent given reads "ads consent 1".
  void SetUserId(const std::string& id) override { Note("ads user id " + id); }
  void SetConsent(bool consent) override { Note("ads consent " + std::to_string(consent)); }
  void SetMetaData(const std::string& key, const std::string& value) override {
    Note("ads meta " + key + " " + value);
  }
  void Initialize(const std::string& appKey) override { Note("ads init " + appKey); }
  void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
  void AddHandler(cp::AdCallback kind, Handler handler) override {
    handlers[size_t(kind)].push_back(std::move(handler));
  }
  void LoadInterstitial() override { ++interstitialLoads; }
  bool IsInterstitialReady() const override { return interstitialReady; }
  // Counts the show but fires no callback: a test that needs the ad opened or closed calls Fire
  // itself.
  void ShowInterstitial() override {
    ++interstitialShows;
    if (consumeOnShow) interstitialReady = false;
  }
  bool IsRewardedVideoAvailable() const override { return false; }
  void ShowRewardedVideo() override {}
  void LoadBanner(const cp::BannerSize& size, cp::BannerPosition position) override {
    bannerLoads.emplace_back(size, position);
  }

 private:
  void Note(std::string call) {
    // With no list set the call is dropped, so tests that don't care about start-up order need no
    // preparation.
    if (calls) calls->push_back(std::move(call));
  }

  std::vector<Handler> handlers[cp::kAdCallbackCount];
};

// A remote configuration whose last fetch information and activation the test decides. Continuations run
// on the main thread at the world's next drain; the activation puts `values` in force only when it runs.
class FakeRemoteConfig : public cp::RemoteConfig {
 public:
  explicit FakeRemoteConfig(cp::World& world) : poster(world.Continuations()) {}

  cp::TaskOutcome fetchOutcome = cp::TaskOutcome::Completed;
  cp::ConfigInfo info;
  cp::RemoteValues values;
  int activationDelayFrames = 0;  // drains the activation waits before it puts the values in force

  void CheckDependencies(std::function<void(cp::DependencyStatus)> continuation) override {
    Post([continuation] { continuation(cp::DependencyStatus::Available); });
  }
  void Fetch(std::chrono::seconds, std::function<void(cp::TaskOutcome)> continuation) override {
    // The outcome is read when the posted work runs, not when Fetch is called, so a test can still
    // change it in between. The work holds `this`, so the fake must outlive whatever is still
    // queued.
    Post([this, continuation] { continuation(fetchOutcome); });
  }
  void Activate(std::function<void(bool)> continuation) override {
    // The delay is read here, once; changing it later does not affect an activation already under
    // way.
    ActivateAfter(activationDelayFrames, continuation);
  }
  cp::ConfigInfo Info() const override { return info; }
  std::string GetValue(const std::string& key) const override {
    // Looks only at the activated values: a key set in `values` but not yet activated gives an
    // empty string, as an unknown key does.
    const auto found = active.find(key);
    return found == active.end() ? std::string() : found->second;
  }

 private:
  void Post(std::function<void()> work) { poster.Post(std::move(work)); }
  void ActivateAfter(int frames, std::function<void(bool)> continuation) {
    // Each frame of delay is one more post. With 2, the values take effect in the second posted
    // piece of work and the continuation is posted from there; with 0 they take effect inside the
    // Activate call itself, and only the continuation waits.
    if (frames > 0) return Post([this, frames, continuation] { ActivateAfter(frames - 1, continuation); });
    active = values;
    Post([continuation] { continuation(true); });
  }

  cp::ContinuationPoster poster;
  // A copy taken at activation, so later edits to `values` stay invisible until the next one.
  cp::RemoteValues active;
};

// One log of the calls the start-up makes into the analytics service, the ad service and its ad-quality
// module, in the order made.
class CallLog : public cp::Analytics, public cp::AdQuality {
 public:
  std::vector<std::string> calls;

  void Initialize(const std::string& appKey, const cp::AdQualityConfig& config) override {
    calls.push_back("quality init " + appKey + " " + config.userId + " " + std::to_string(config.testMode) +
                    " " + std::to_string(config.logLevel));
  }
  void SetUserConsent(bool consent) override {
    calls.push_back("quality consent " + std::to_string(consent));
  }

 protected:
  void Record(cp::AnalyticsRecord record) override {
    // A user id is logged by its value alone; every other kind is logged with both name and value.
    calls.push_back(record.kind == cp::AnalyticsRecord::Kind::UserId
                        ? "analytics user id " + record.value
                        : "analytics " + record.name + " " + record.value);
  }
};

// A hand-built world with the headless services, the statics reset, and the log captured.
class ServicesTest : public ::testing::Test {
 protected:
  explicit ServicesTest(cp::HeadlessOptions options = {})
      : platform((ResetProcessStatics(), world), std::move(options)) {
    cp::WirePlatform(world, platform.Parts());
    logSink = cp::Log::AddSink([this](cp::LogLevel level, std::string_view text) {
      (level == cp::LogLevel::Error ? errors : lines).emplace_back(text);
    });
  }
  ~ServicesTest() override {
    // The objects go first, while the platform and the log sink still exist for anything they do
    // on the way out. The statics are restored after that, so nothing written during destruction
    // reaches the next test. The sink holds `this` and must be gone before the members are.
    world.DestroyAll();
    ResetProcessStatics();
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
    // Sets the rules and the flag by hand, without stepping a frame.
    world.NewObject("RemoteConfig").Add<MyRemoteConfig>();
    platform.attribution.Start({});
    MyRemoteConfig::eventConfigs = std::move(rules);
    MyRemoteConfig::isGotAttributionEvent = true;
  }
  void UseFakeAds() { world.Provide<cp::AdMediation>(fakeAds); }
  void Frames(int count) {
    // Sixty frames make about one second of game time.
    for (int i = 0; i < count; ++i) platform.Step(1.0f / 60);
  }

  // Events as (name, params) in the order reported.
  std::vector<cp::AnalyticsRecord> Events() const {
    // User ids and other kinds are left out. The result is a copy, so a list taken earlier does
    // not grow with later events.
    std::vector<cp::AnalyticsRecord> events;
    for (const auto& record : platform.analytics.Records())
      if (record.kind == cp::AnalyticsRecord::Kind::Event) events.push_back(record);
    return events;
  }
  const std::vector<std::string>& Tokens() const { return platform.attribution.Tokens(); }

  // The order of these two matters: the platform is built from the world and must be destroyed
  // before it.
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
  // The last field of the rule is left empty.
  return {std::move(eventName),        std::move(paramName),  std::move(paramValue),
          std::move(comparisonMethod), std::move(eventToken), ""};
}

}  // namespace catpack::testing
