/*
 * Simulates an ad service on its own clock: calls queue timed actions, and Update advances the
 * clock and runs those due, which deliver events to the registered handlers. A load settles its
 * outcome by seeded random draws at once but reports it later. A show uses up the ready ad,
 * announces it in the next update and closes it after the configured time or on request. Rewarded
 * videos restock themselves, while interstitials and banners load on request. Before Initialize,
 * loads and shows are traced but do nothing else.
 */
#include "platform/services/TestAdsMediation.h"

#include <algorithm>
#include <iterator>

namespace cp {
namespace {

constexpr double kRewardedRetrySeconds = 5.0;  // a rewarded video that found no fill is looked for again

AdEvent Event(AdCallback kind) {
  AdEvent event;
  event.kind = kind;
  return event;
}

AdEvent ErrorEvent(AdCallback kind, AdError error) {
  auto event = Event(kind);
  event.error = std::move(error);
  return event;
}

AdEvent RewardedPlacementEvent(AdCallback kind) {
  auto event = Event(kind);
  event.placement = AdPlacementInfo{"DefaultRewardedVideo", "Virtual Item", 1};
  return event;
}

AdEvent AvailabilityEvent(bool available) {
  auto event = Event(AdCallback::RewardedVideoAvailabilityChangedEvent);
  event.available = available;
  return event;
}

}  // namespace

// The formats keep pointers into the config member, hence this->config: the parameter of the same
// name has already been moved from. A seed of 7 gives the three formats the seeds 7, 8 and 9.
TestAdsMediation::TestAdsMediation(TestAdsConfig config)
    : config(std::move(config)),
      // Each format draws from its own sequence, so one format's traffic does not change another's luck.
      formats{{{&this->config.rewarded, std::mt19937(this->config.seed)},
               {&this->config.interstitial, std::mt19937(this->config.seed + 1)},
               {&this->config.banner, std::mt19937(this->config.seed + 2)}}},
      rewardedClick(RewardedPlacementEvent(AdCallback::RewardedVideoAdClickedEvent)),
      rewardedReward(RewardedPlacementEvent(AdCallback::RewardedVideoAdRewardedEvent)) {
  queue.reserve(kQueueRoom);
  running.reserve(kQueueRoom);
  for (AdFormat format : {AdFormat::RewardedVideo, AdFormat::Interstitial, AdFormat::Banner}) {
    const auto& formatConfig = *State(format).config;
    AdImpression impression;
    impression.adNetwork = this->config.adNetwork;
    impression.adUnit = formatConfig.adUnit;
    impression.instanceName = this->config.instanceName;
    impression.placement = format == AdFormat::RewardedVideo ? "DefaultRewardedVideo" : "Default";
    impression.country = "US";
    impression.revenue = formatConfig.revenue;
    auto& events = impressions[size_t(format)];
    // Built once per format; DeliverImpression sends both, in this order.
    events = {Event(AdCallback::ImpressionSuccessEvent), Event(AdCallback::ImpressionDataReadyEvent)};
    for (AdEvent& event : events) event.impression = impression;
  }
}

void TestAdsMediation::Update(double realDelta) {
  // A negative delta counts as zero, so the clock never runs backwards.
  now += std::max(0.0, realDelta);
  // Only what was due before this update began runs now; anything it schedules waits for the next one.
  const auto due =
      std::find_if(queue.begin(), queue.end(), [this](const Queued& q) { return q.due.time > now; });
  // The queue is sorted by time, so the due actions are at its front. They are moved out before
  // any of them runs, because an action may call At and insert into the queue.
  std::move(queue.begin(), due, std::back_inserter(running));
  queue.erase(queue.begin(), due);
  for (Queued& queued : running) queued.action();
  running.clear();
}

void TestAdsMediation::ClickShowingAd() {
  if (!showing) return;
  const AdFormat format = *showing;
  At(now, [this, format, show = showNumber] {
    // The ad may have closed, or another may have opened, since the click was queued. A click
    // meant for show 3 is dropped once show 4 is up.
    if (!showing || showNumber != show) return;
    if (format == AdFormat::Interstitial) return Deliver(AdCallback::InterstitialAdClickedEvent);
    Deliver(rewardedClick);
  });
}

void TestAdsMediation::CloseShowingAd() {
  if (showing) At(now, [this, show = showNumber] { Close(show); });
}

std::optional<std::string> TestAdsMediation::MetaData(const std::string& key) const {
  const auto found = metaData.find(key);
  if (found == metaData.end()) return std::nullopt;
  return found->second;
}

void TestAdsMediation::SetUserId(const std::string& id) {
  userId = id;
}

void TestAdsMediation::Initialize(const std::string&) {
  Trace(TraceKind::Call, "init");
  if (initialized) return;
  initialized = true;
  readyAt = now + config.initSeconds;
  At(readyAt, [this] {
    Deliver(AdCallback::SdkInitializationCompletedEvent);
    LoadRewarded();
  });
}

void TestAdsMediation::AddHandler(AdCallback kind, Handler handler) {
  handlers[size_t(kind)].push_back(std::move(handler));
}

void TestAdsMediation::LoadInterstitial() {
  Trace(TraceKind::Call, "load_interstitial");
  if (!initialized) return;
  // Loads may overlap, each with its own draws and result, but readiness is a single flag: two
  // successful loads still give one ad to show.
  Load(AdFormat::Interstitial, [this](std::optional<AdError> error) {
    if (error) return Deliver(ErrorEvent(AdCallback::InterstitialAdLoadFailedEvent, *error));
    interstitialReady = true;
    Deliver(AdCallback::InterstitialAdReadyEvent);
  });
}

void TestAdsMediation::ShowInterstitial() {
  Trace(TraceKind::Call, "show_interstitial");
  Show(AdFormat::Interstitial, interstitialReady, AdCallback::InterstitialAdShowFailedEvent);
}

void TestAdsMediation::ShowRewardedVideo() {
  Trace(TraceKind::Call, "show_rewarded");
  Show(AdFormat::RewardedVideo, rewardedAvailable, AdCallback::RewardedVideoAdShowFailedEvent);
}

void TestAdsMediation::LoadBanner(const BannerSize&, BannerPosition position) {
  Trace(TraceKind::Call, "load_banner");
  if (!initialized) return;
  Load(AdFormat::Banner, [this, position](std::optional<AdError> error) {
    if (error) return Deliver(ErrorEvent(AdCallback::BannerAdLoadFailedEvent, *error));
    // Banners have no separate show call. A loaded banner counts as shown, so its impression, and
    // perhaps a click, follow in the same action.
    bannerVisible = true;
    bannerPosition = position;
    Deliver(AdCallback::BannerAdLoadedEvent);
    DeliverImpression(AdFormat::Banner);
    if (Chance(AdFormat::Banner, config.banner.clickRate)) Deliver(AdCallback::BannerAdClickedEvent);
  });
}

// This overload only records the ad quality settings; it does not make loads or shows possible.
void TestAdsMediation::Initialize(const std::string&, const AdQualityConfig& settings) {
  adQualityStarted = true;
  adQualityConfig = settings;
}

void TestAdsMediation::At(double time, Action action) {
  const Due due{time, nextSequence++};
  // Inserting before the first later entry keeps the queue sorted, as Update requires, and runs
  // actions of equal time in the order they were queued. Open depends on this: with adSeconds at
  // 0, the opening still runs before the close.
  const auto later = std::find_if(queue.begin(), queue.end(), [&](const Queued& q) { return due < q.due; });
  queue.insert(later, Queued{due, std::move(action)});
}

void TestAdsMediation::Trace(TraceKind kind, std::string_view name) {
  if (traceSink) traceSink(kind, name);
}

void TestAdsMediation::Deliver(AdCallback kind) {
  Deliver(Event(kind));
}

void TestAdsMediation::Deliver(const AdEvent& event) {
  // The handlers registered when the delivery began; one a handler registers waits for the next.
  const auto& registered = handlers[size_t(event.kind)];
  const std::size_t count = registered.size();
  // An event without handlers is not traced either.
  if (count == 0) return;
  Trace(TraceKind::Callback, AdCallbackName(event.kind));
  for (std::size_t i = 0; i < count; ++i) registered[i](event);
}

AdError TestAdsMediation::ErrorOf(AdFormat format, int32_t code, std::string description) {
  if (!State(format).config->describeErrors) return AdError{code, std::nullopt};
  return AdError{code, std::move(description)};
}

// Errors of a request are reported in the next update, like every other result.
void TestAdsMediation::DeliverError(AdFormat format, AdCallback kind, int32_t code, std::string description) {
  At(now, [this, kind, error = ErrorOf(format, code, std::move(description))] {
    Deliver(ErrorEvent(kind, error));
  });
}

void TestAdsMediation::DeliverImpression(AdFormat format) {
  for (const AdEvent& event : impressions[size_t(format)]) Deliver(event);
}

bool TestAdsMediation::Chance(AdFormat format, double probability) {
  // Always draw, so the sequence of draws does not depend on the rates.
  const double draw = double(State(format).random()) / 4294967296.0;
  // The generator yields 32 bits, so the draw is at least 0 and below 1: probability 0 never
  // passes and 1 always does. At 0.25 a raw value of 1073741823 passes and 1073741824 does not.
  return draw < probability;
}

void TestAdsMediation::Load(AdFormat format, std::function<void(std::optional<AdError>)> done) {
  const auto& formatConfig = *State(format).config;
  const bool found = Chance(format, formatConfig.fill);
  const bool failed = Chance(format, formatConfig.loadFailureRate);
  std::optional<AdError> error;
  // Having no ad takes precedence over a load failure when both are drawn.
  if (!found)
    error = ErrorOf(format, kNoFill, "No ads to show");
  else if (failed)
    error = ErrorOf(format, formatConfig.loadFailureCode, "Load failed - server error");
  // A load asked for during initialisation is timed from its end. With initSeconds 2 and
  // loadSeconds 0.5, a request at 0.3 reports at 2.5.
  At(std::max(now, readyAt) + config.loadSeconds, [done = std::move(done), error] { done(error); });
}

// Rewarded videos load by themselves after initialisation and after each show, and look again after a miss.
void TestAdsMediation::LoadRewarded() {
  if (rewardedLoading || rewardedAvailable) return;
  rewardedLoading = true;
  Load(AdFormat::RewardedVideo, [this](std::optional<AdError> error) {
    rewardedLoading = false;
    // A miss is not announced to handlers. The wait is at least 5 seconds, so a zero load time
    // with no fill does not retry in every update; with loadSeconds 0.5 the next result is due 5.5
    // seconds after the miss.
    if (error)
      return At(now + std::max(config.loadSeconds, kRewardedRetrySeconds), [this] { LoadRewarded(); });
    rewardedAvailable = true;
    Deliver(AvailabilityEvent(true));
  });
}

// Shows a ready ad or reports why it cannot. A ready ad is used up by the attempt, shown or not.
void TestAdsMediation::Show(AdFormat format, bool& ready, AdCallback failed) {
  if (!initialized) return;
  // Tested before readiness, so a show attempted while another ad is up does not use up the ready
  // one.
  if (showing) return DeliverError(format, failed, kAlreadyShowing, "An ad is already showing");
  if (!ready) return DeliverError(format, failed, kNoFill, "Show Fail - No ads to show");
  ready = false;
  if (Chance(format, State(format).config->showFailureRate)) {
    DeliverError(format, failed, State(format).config->showFailureCode, "Show Fail - Ad could not be shown");
    // An interstitial is not restocked here; it needs another LoadInterstitial.
    if (format == AdFormat::RewardedVideo) LoadRewarded();
    return;
  }
  Open(format);
}

void TestAdsMediation::Open(AdFormat format) {
  // Set at once, although handlers hear of the opening only in the next update, so a second show
  // in the same frame is refused as already showing.
  showing = format;
  const uint64_t show = ++showNumber;
  const bool clicked = Chance(format, State(format).config->clickRate);
  At(now, [this, format] {
    SetAdPause(true);
    if (format == AdFormat::Interstitial) {
      Deliver(AdCallback::InterstitialAdOpenedEvent);
      Deliver(AdCallback::InterstitialAdShowSucceededEvent);
    } else {
      Deliver(AdCallback::RewardedVideoAdOpenedEvent);
      Deliver(AvailabilityEvent(false));
      Deliver(AdCallback::RewardedVideoAdStartedEvent);
    }
    DeliverImpression(format);
  });
  // ClickShowingAd queues the click once more, so it is delivered in the update after the one that
  // reaches the halfway point.
  if (clicked) At(now + config.adSeconds / 2, [this] { ClickShowingAd(); });
  At(now + config.adSeconds, [this, show] { Close(show); });
}

void TestAdsMediation::Close(uint64_t show) {
  // Both the timed close and CloseShowingAd end up here. After an early close, the timed one finds
  // no ad or a newer show number and leaves it alone.
  if (!showing || showNumber != show) return;
  const AdFormat format = *showing;
  // The ad is cleared and the pause lifted before any handler runs, so a handler of the closing
  // events can already show the next ad.
  showing.reset();
  SetAdPause(false);
  if (format == AdFormat::Interstitial) return Deliver(AdCallback::InterstitialAdClosedEvent);
  Deliver(AdCallback::RewardedVideoAdEndedEvent);
  Deliver(rewardedReward);
  Deliver(AdCallback::RewardedVideoAdClosedEvent);
  // Restocking waits until the closed event is delivered; no rewarded video is loaded while one is
  // showing.
  LoadRewarded();
}

void TestAdsMediation::SetAdPause(bool paused) {
  if (pauseHook) pauseHook(paused);
}

}  // namespace cp
