#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/InlineFunction.h"
#include "platform/services/AdMediation.h"
#include "platform/services/AdQuality.h"
#include "platform/services/TestAdsConfig.h"

namespace cp {

// A local ad mediation service that serves test ads as its config says (fill, latency, failures, clicks,
// revenue, ad length), deterministically for a given seed.
//
// Time and callbacks: the simulator has its own clock, moved on by Update(realDelta), which the engine calls
// once per frame on the main thread, also while the app is paused by an ad. Every callback runs inside
// Update, never inside the call that caused it, and work caused by a callback waits for a later Update.
//
// While a full-screen ad (interstitial or rewarded video) shows, the pause hook is called with true when it
// opens and with false when it closes, before the closed callback; the engine stops game frames in between.
//
// The trace sink sees every call ("init", "load_interstitial", "show_interstitial", "show_rewarded",
// "load_banner") and every callback that reached at least one handler (by handler name, once per callback).
class TestAdsMediation : public AdMediation, public AdQuality {
 public:
  enum class TraceKind { Call, Callback };
  using TraceSink = std::function<void(TraceKind kind, std::string_view name)>;
  using PauseHook = std::function<void(bool paused)>;

  // Error codes of the simulator's own error records (a format's load and show failures carry the codes of
  // its config).
  static constexpr int32_t kNoFill = 509;
  static constexpr int32_t kAlreadyShowing = 1036;

  explicit TestAdsMediation(TestAdsConfig config);

  void Update(double realDelta);
  void SetTraceSink(TraceSink sink) { traceSink = std::move(sink); }
  void SetPauseHook(PauseHook hook) { pauseHook = std::move(hook); }

  // For ad overlays: what covers the screen, and the player's click or close on it.
  std::optional<AdFormat> ShowingAd() const { return showing; }
  bool BannerVisible() const { return bannerVisible; }
  BannerPosition BannerAt() const { return bannerPosition; }
  void ClickShowingAd();
  void CloseShowingAd();

  // What the game has told the service, for tests and overlays.
  bool Initialized() const { return initialized; }
  const std::string& UserId() const { return userId; }
  bool Consent() const { return consent; }
  std::optional<std::string> MetaData(const std::string& key) const;
  bool ApplicationPaused() const { return applicationPaused; }
  bool AdQualityStarted() const { return adQualityStarted; }
  const AdQualityConfig& AdQualitySettings() const { return adQualityConfig; }
  bool AdQualityConsent() const { return adQualityConsent; }

  // AdMediation
  void SetUserId(const std::string& userId) override;
  void SetConsent(bool consent) override { this->consent = consent; }
  void SetMetaData(const std::string& key, const std::string& value) override { metaData[key] = value; }
  void Initialize(const std::string& appKey) override;
  void OnApplicationPause(bool paused) override { applicationPaused = paused; }
  void AddHandler(AdCallback kind, Handler handler) override;
  void LoadInterstitial() override;
  bool IsInterstitialReady() const override { return interstitialReady; }
  void ShowInterstitial() override;
  bool IsRewardedVideoAvailable() const override { return rewardedAvailable; }
  void ShowRewardedVideo() override;
  void LoadBanner(const BannerSize& size, BannerPosition position) override;

  // AdQuality (the key is accepted and not kept)
  void Initialize(const std::string& appKey, const AdQualityConfig& config) override;
  void SetUserConsent(bool consent) override { adQualityConsent = consent; }

 private:
  struct Due {
    double time;
    uint64_t sequence;
    auto operator<=>(const Due&) const = default;
  };
  struct FormatState {
    const TestAdFormatConfig* config;
    std::mt19937 random;
  };
  // What is to happen later, kept inline so that queueing it takes no heap memory.
  using Action = InlineFunction<void(), 128>;
  struct Queued {
    Due due;
    Action action;
  };
  static constexpr std::size_t kQueueRoom = 64;  // far more than are ever waiting at once

  void At(double time, Action action);
  void Trace(TraceKind kind, std::string_view name);
  void Deliver(const AdEvent& event);
  void Deliver(AdCallback kind);
  void DeliverError(AdFormat format, AdCallback kind, int32_t code, std::string description);
  // An error record of the format, with its description unless the format is set to leave it out.
  AdError ErrorOf(AdFormat format, int32_t code, std::string description);
  void DeliverImpression(AdFormat format);
  bool Chance(AdFormat format, double probability);
  // Decides a load now and reports it later: no value when an ad was found, else the error.
  void Load(AdFormat format, std::function<void(std::optional<AdError>)> done);
  void LoadRewarded();
  void Show(AdFormat format, bool& ready, AdCallback failed);
  void Open(AdFormat format);
  void Close(uint64_t show);
  void SetAdPause(bool paused);
  FormatState& State(AdFormat format) { return formats[size_t(format)]; }

  TestAdsConfig config;
  std::array<FormatState, 3> formats;
  // A deque, so that a handler that registers more handlers does not move the ones being called.
  std::array<std::deque<Handler>, kAdCallbackCount> handlers;
  std::vector<Queued> queue;    // in due order
  std::vector<Queued> running;  // what this update took from the queue
  // The events whose payload never changes, made once: each format's two impressions, and the rewarded
  // video's placement on a click and on the reward.
  std::array<std::array<AdEvent, 2>, 3> impressions;
  AdEvent rewardedClick, rewardedReward;
  uint64_t nextSequence = 0;
  double now = 0;
  double readyAt = 0;  // when initialisation completes and loads may start
  TraceSink traceSink;
  PauseHook pauseHook;

  bool initialized = false;
  bool interstitialReady = false;
  bool rewardedAvailable = false;
  bool rewardedLoading = false;
  bool bannerVisible = false;
  BannerPosition bannerPosition = BannerPosition::Bottom;
  std::optional<AdFormat> showing;
  uint64_t showNumber = 0;

  std::string userId;
  bool consent = false;
  std::map<std::string, std::string> metaData;
  bool applicationPaused = false;
  bool adQualityStarted = false;
  AdQualityConfig adQualityConfig;
  bool adQualityConsent = false;
};

}  // namespace cp
