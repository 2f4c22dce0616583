/*
 * Carries the ad services from creation to reporting. Creation loads the identifiers into static
 * fields and registers the handler table; the first frame passes those fields to analytics, ad
 * quality and mediation, then clears isSdkInitializing; later callbacks go through the table to
 * member functions. Creation has to come first, since start-up uses the keys it loads. The failure
 * handlers share ErrorText, the interstitial show and click handlers take their placement from
 * GameSettings, and impressions are written into one reused parameter list.
 */
#include "game/ads/Setup.h"

#include <charconv>
#include <iterator>

#include "game/ads/Placements.h"
#include "game/analytics/MyRemoteConfig.h"
#include "game/session/GameSettings.h"
#include "platform/content/Fields.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "platform/services/AdMediation.h"
#include "platform/services/AdQuality.h"
#include "platform/services/Analytics.h"
#include "platform/services/ServiceConfig.h"
#include "platform/storage/DeviceIdentifier.h"
#include "platform/text/FloatChars.h"

namespace catpack {

// Builds a row from a single name, so a callback kind can only be paired with the method of the
// same name; a misspelt or missing method does not compile.
#define CATPACK_AD_HANDLER(name) \
  { cp::AdCallback::name, &Setup::name }
const Setup::Registration Setup::kHandlers[] = {
    CATPACK_AD_HANDLER(SdkInitializationCompletedEvent),
    CATPACK_AD_HANDLER(RewardedVideoAdOpenedEvent),
    CATPACK_AD_HANDLER(RewardedVideoAdClosedEvent),
    CATPACK_AD_HANDLER(RewardedVideoAvailabilityChangedEvent),
    CATPACK_AD_HANDLER(RewardedVideoAdStartedEvent),
    CATPACK_AD_HANDLER(RewardedVideoAdEndedEvent),
    CATPACK_AD_HANDLER(RewardedVideoAdRewardedEvent),
    CATPACK_AD_HANDLER(RewardedVideoAdShowFailedEvent),
    CATPACK_AD_HANDLER(RewardedVideoAdClickedEvent),
    CATPACK_AD_HANDLER(InterstitialAdReadyEvent),
    CATPACK_AD_HANDLER(InterstitialAdLoadFailedEvent),
    CATPACK_AD_HANDLER(InterstitialAdOpenedEvent),
    CATPACK_AD_HANDLER(InterstitialAdClosedEvent),
    CATPACK_AD_HANDLER(InterstitialAdShowSucceededEvent),
    CATPACK_AD_HANDLER(InterstitialAdShowFailedEvent),
    CATPACK_AD_HANDLER(InterstitialAdClickedEvent),
    CATPACK_AD_HANDLER(BannerAdLoadedEvent),
    CATPACK_AD_HANDLER(BannerAdLoadFailedEvent),
    CATPACK_AD_HANDLER(BannerAdClickedEvent),
    CATPACK_AD_HANDLER(BannerAdScreenPresentedEvent),
    CATPACK_AD_HANDLER(BannerAdScreenDismissedEvent),
    CATPACK_AD_HANDLER(BannerAdLeftApplicationEvent),
    CATPACK_AD_HANDLER(ImpressionSuccessEvent),
    CATPACK_AD_HANDLER(ImpressionDataReadyEvent),
    CATPACK_AD_HANDLER(OfferwallOpenedEvent),
    CATPACK_AD_HANDLER(OfferwallClosedEvent),
    CATPACK_AD_HANDLER(OfferwallShowFailedEvent),
    CATPACK_AD_HANDLER(OfferwallAdCreditedEvent),
    CATPACK_AD_HANDLER(GetOfferwallCreditsFailedEvent),
    CATPACK_AD_HANDLER(OfferwallAvailableEvent),
    CATPACK_AD_HANDLER(RewardedVideoAdLoadedDemandOnlyEvent),
    CATPACK_AD_HANDLER(RewardedVideoAdLoadFailedDemandOnlyEvent),
    CATPACK_AD_HANDLER(RewardedVideoAdOpenedDemandOnlyEvent),
    CATPACK_AD_HANDLER(RewardedVideoAdRewardedDemandOnlyEvent),
    CATPACK_AD_HANDLER(RewardedVideoAdClosedDemandOnlyEvent),
    CATPACK_AD_HANDLER(RewardedVideoAdShowFailedDemandOnlyEvent),
    CATPACK_AD_HANDLER(RewardedVideoAdClickedDemandOnlyEvent),
    CATPACK_AD_HANDLER(InterstitialAdReadyDemandOnlyEvent),
    CATPACK_AD_HANDLER(InterstitialAdLoadFailedDemandOnlyEvent),
    CATPACK_AD_HANDLER(InterstitialAdShowFailedDemandOnlyEvent),
    CATPACK_AD_HANDLER(InterstitialAdClickedDemandOnlyEvent),
    CATPACK_AD_HANDLER(InterstitialAdOpenedDemandOnlyEvent),
    CATPACK_AD_HANDLER(InterstitialAdClosedDemandOnlyEvent),
};
#undef CATPACK_AD_HANDLER

namespace {

// Sets `out` to a 64-bit float in its shortest exact decimal form.
void SetDecimalText(std::string& out, double value) {
  char text[32];
  const auto result = cp::FloatChars::To(text, text + sizeof text, value);
  // The length comes from the end pointer the conversion returns, so the buffer needs no
  // terminator.
  out.assign(text, result.ptr);
}

}  // namespace

void Setup::Describe(cp::Fields& fields) {
  fields.SessionState(&userID);
  fields.SessionState(&appKey);
  fields.SessionState(&adQualityAppKey);
  fields.SessionState(&isSdkInitializing);
}

void Setup::OnCreate() {
  // A string keeps its capacity when it is assigned shorter text or cleared, so reserving once
  // here serves the later impressions; text longer than kImpressionTextRoom still makes its string
  // grow.
  for (auto& [name, value] : impressionParams) value.reserve(kImpressionTextRoom);
  // The identifiers are needed only while start-up is still due. They are static, so a Setup
  // created after start-up finds them already filled.
  if (isSdkInitializing) {
    userID = GetWorld().Service<cp::DeviceIdentifier>().id;
    const auto& config = GetWorld().Service<cp::ServiceConfig>();
    appKey = config.appKey;
    adQualityAppKey = config.adQualityAppKey;
  }
  // Outside the condition on purpose: a Setup created after the services have started still needs
  // its own handlers, because those of an earlier one stop acting when it is gone.
  RegisterHandlers(GetWorld().Service<cp::AdMediation>());
}

void Setup::RegisterHandlers(cp::AdMediation& ads) {
  // A new callback kind without a row in the table stops the build here. The check compares
  // counts, not which kinds the rows name.
  static_assert(std::size(kHandlers) == cp::kAdCallbackCount, "one handler for every ad callback");
  // The handlers hold a Ref tied to the object's lifetime token instead of a bare this, so an
  // event that arrives after this Setup is gone finds null and is dropped.
  const cp::Ref<Setup> self(this, GetObject().LifetimeToken());
  for (const Registration& registration : kHandlers) {
    ads.AddHandler(registration.kind, [self, handler = registration.handler](const cp::AdEvent& event) {
      if (Setup* setup = self.Get()) (setup->*handler)(event);
    });
  }
}

void Setup::OnFirstFrame() {
  // Without a running attribution service nothing starts and isSdkInitializing stays true, which
  // leaves start-up open to the first frame of a later Setup.
  if (!MyRemoteConfig::isInitAttributionSuccess || !isSdkInitializing) return;
  StartServices(GetWorld().Service<cp::AdMediation>());
  isSdkInitializing = false;
}

// Order matters here: the user id, consent and metadata are handed to mediation before Initialize,
// so they are in place when it starts up. Initialize therefore stays the last call, and new
// settings belong above it.
void Setup::StartServices(cp::AdMediation& ads) {
  auto& analytics = GetWorld().Service<cp::Analytics>();
  analytics.SetUserProperty("app_tracking_status", "-1");
  analytics.SetUserId(userID);
  ads.SetUserId(userID);
  ads.SetConsent(true);
  ads.SetMetaData("do_not_sell", "false");
  ads.SetMetaData("is_child_directed", "false");
  auto& quality = GetWorld().Service<cp::AdQuality>();
  quality.Initialize(adQualityAppKey, {.userId = userID, .testMode = false, .logLevel = 3});
  quality.SetUserConsent(true);
  ads.Initialize(appKey);
}

void Setup::OnAppPause(bool isPaused) {
  GetWorld().Service<cp::AdMediation>().OnApplicationPause(isPaused);
}

std::string Setup::ErrorText(const cp::AdEvent& event, const char* separator) {
  // An event without error data falls back to a default AdError, and a missing description becomes
  // empty text, so the result has both parts in either case. The separator changes only the part
  // after "code": code 3 with " : " gives "code : 3, description : ...".
  const cp::AdError error = event.error.value_or(cp::AdError{});
  return std::string("code") + separator + std::to_string(error.code) +
         ", description : " + error.description.value_or("");
}

// Returns one of the two placement constants, not a pointer into fs_show_placement, so the result
// stays valid when that string is assigned again. The callers send no event when it is null.
const char* Setup::InterstitialPlacement() {
  return KnownPlacement(GameSettings::fs_show_placement);
}

void Setup::RewardedVideoAdOpenedEvent(const cp::AdEvent&) {
  MyRemoteConfig::rv_show();
}
// Closing the video is what raises rv_finish; the reward callback has an empty handler.
void Setup::RewardedVideoAdClosedEvent(const cp::AdEvent&) {
  MyRemoteConfig::rv_finish();
}
void Setup::RewardedVideoAdShowFailedEvent(const cp::AdEvent& event) {
  MyRemoteConfig::rv_show_failed(ErrorText(event));
}
void Setup::RewardedVideoAdClickedEvent(const cp::AdEvent&) {
  MyRemoteConfig::rv_click();
}

// Answers the fs_request event that LoadInterstitialAd raised; InterstitialAdLoadFailedEvent is
// the other outcome.
void Setup::InterstitialAdReadyEvent(const cp::AdEvent&) {
  MyRemoteConfig::fs_request_success();
}
void Setup::InterstitialAdLoadFailedEvent(const cp::AdEvent& event) {
  MyRemoteConfig::fs_request_failed(ErrorText(event));
}
void Setup::InterstitialAdShowSucceededEvent(const cp::AdEvent&) {
  if (const char* placement = InterstitialPlacement()) MyRemoteConfig::fs_show(placement);
}
void Setup::InterstitialAdShowFailedEvent(const cp::AdEvent& event) {
  if (const char* placement = InterstitialPlacement())
    MyRemoteConfig::fs_show_failed(placement, ErrorText(event, " : "));
}
void Setup::InterstitialAdClickedEvent(const cp::AdEvent&) {
  if (const char* placement = InterstitialPlacement()) MyRemoteConfig::fs_click(placement);
}
// The pacing clock restarts when the ad is closed, not when it was requested, so the time spent
// watching does not count towards time_interval in the pacing steps.
void Setup::InterstitialAdClosedEvent(const cp::AdEvent&) {
  GameSettings::timeInterval = 0;
}

// Answers the bn_request event of LoadBannerAd, with BannerAdLoadFailedEvent as the other outcome.
void Setup::BannerAdLoadedEvent(const cp::AdEvent&) {
  MyRemoteConfig::bn_request_success();
}
void Setup::BannerAdLoadFailedEvent(const cp::AdEvent& event) {
  MyRemoteConfig::bn_request_failed(ErrorText(event));
}
void Setup::BannerAdClickedEvent(const cp::AdEvent&) {
  MyRemoteConfig::bn_click();
}

void Setup::ImpressionSuccessEvent(const cp::AdEvent& event) {
  if (!event.impression) return;
  const cp::AdImpression& impression = *event.impression;
  // Entries are addressed by position, so these indexes must follow the order of the initializer
  // in the class: 0 ad_platform, 1 ad_source, 2 ad_unit_name, 3 ad_format, 5 value. Entry 4, the
  // currency, keeps its initial "USD" and is not written here.
  cp::AnalyticsParams& params = impressionParams;
  params[0].second = GetWorld().Service<cp::ServiceConfig>().adPlatformName;
  params[1].second = impression.adNetwork;
  params[2].second = impression.adUnit;
  params[3].second = impression.instanceName;
  // The list still holds the previous impression's texts, so a missing revenue has to clear the
  // value; otherwise the last amount would be reported again.
  if (impression.revenue)
    SetDecimalText(params[5].second, *impression.revenue);
  else
    params[5].second.clear();
  GetWorld().Service<cp::Analytics>().LogEvent("ad_impression", params);
}

}  // namespace catpack
