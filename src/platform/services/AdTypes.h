#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace cp {

// Every callback the ad mediation service delivers, named after the handler that serves it.
enum class AdCallback {
  SdkInitializationCompletedEvent,
  // rewarded video
  RewardedVideoAdOpenedEvent,
  RewardedVideoAdClosedEvent,
  RewardedVideoAvailabilityChangedEvent,
  RewardedVideoAdStartedEvent,
  RewardedVideoAdEndedEvent,
  RewardedVideoAdRewardedEvent,
  RewardedVideoAdShowFailedEvent,
  RewardedVideoAdClickedEvent,
  // interstitial
  InterstitialAdReadyEvent,
  InterstitialAdLoadFailedEvent,
  InterstitialAdOpenedEvent,
  InterstitialAdClosedEvent,
  InterstitialAdShowSucceededEvent,
  InterstitialAdShowFailedEvent,
  InterstitialAdClickedEvent,
  // banner
  BannerAdLoadedEvent,
  BannerAdLoadFailedEvent,
  BannerAdClickedEvent,
  BannerAdScreenPresentedEvent,
  BannerAdScreenDismissedEvent,
  BannerAdLeftApplicationEvent,
  // impressions
  ImpressionSuccessEvent,
  ImpressionDataReadyEvent,
  // offerwall
  OfferwallOpenedEvent,
  OfferwallClosedEvent,
  OfferwallShowFailedEvent,
  OfferwallAdCreditedEvent,
  GetOfferwallCreditsFailedEvent,
  OfferwallAvailableEvent,
  // per-instance (demand only)
  RewardedVideoAdLoadedDemandOnlyEvent,
  RewardedVideoAdLoadFailedDemandOnlyEvent,
  RewardedVideoAdOpenedDemandOnlyEvent,
  RewardedVideoAdRewardedDemandOnlyEvent,
  RewardedVideoAdClosedDemandOnlyEvent,
  RewardedVideoAdShowFailedDemandOnlyEvent,
  RewardedVideoAdClickedDemandOnlyEvent,
  InterstitialAdReadyDemandOnlyEvent,
  InterstitialAdLoadFailedDemandOnlyEvent,
  InterstitialAdShowFailedDemandOnlyEvent,
  InterstitialAdClickedDemandOnlyEvent,
  InterstitialAdOpenedDemandOnlyEvent,
  InterstitialAdClosedDemandOnlyEvent,
};

inline constexpr int kAdCallbackCount = int(AdCallback::InterstitialAdClosedDemandOnlyEvent) + 1;

// Which members of AdEvent a callback fills.
enum class AdPayload {
  None,
  Error,          // error
  Impression,     // impression (may still be absent)
  Placement,      // placement
  Availability,   // available
  Credits,        // credits
  InstanceId,     // instanceId
  InstanceError,  // instanceId and error
};

// An error record: a numeric code and a description that may be absent.
struct AdError {
  int32_t code = 0;
  std::optional<std::string> description;
};

// An impression record: who served the ad and what it earned (revenue in USD, absent when unknown).
struct AdImpression {
  std::string adNetwork;
  std::string adUnit;
  std::string instanceName;
  std::string placement;
  std::string country;
  std::optional<double> revenue;
};

// A placement record, as rewarded and clicked callbacks report it.
struct AdPlacementInfo {
  std::string placementName;
  std::string rewardName;
  int rewardAmount = 0;
};

// One delivered callback with its payload; AdPayloadOf(kind) says which members are set.
struct AdEvent {
  AdCallback kind = AdCallback::SdkInitializationCompletedEvent;
  std::optional<AdError> error;
  std::optional<AdImpression> impression;
  std::optional<AdPlacementInfo> placement;
  bool available = false;
  std::map<std::string, std::string> credits;
  std::string instanceId;
};

enum class AdFormat { RewardedVideo, Interstitial, Banner };

enum class BannerPosition { Top, Bottom };

// A banner size; Smart() is the size that fits the screen width, `adaptive` lets the height follow the ad.
struct BannerSize {
  std::string description = "SMART";
  int width = 0;
  int height = 0;
  bool adaptive = false;

  static BannerSize Smart() { return {}; }
  bool operator==(const BannerSize&) const = default;
};

// The handler name of a callback kind, e.g. "InterstitialAdClosedEvent".
std::string_view AdCallbackName(AdCallback kind);
AdPayload AdPayloadOf(AdCallback kind);

}  // namespace cp
