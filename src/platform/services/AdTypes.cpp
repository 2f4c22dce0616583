/*
 * Answers what a callback kind is called and which AdEvent members it fills, both from one
 * constant table. The enumerator's value is the row number, so the table must list its rows in
 * exactly the order of AdCallback. Both lookups index without a range check and therefore need a
 * declared enumerator.
 */
#include "platform/services/AdTypes.h"

#include <array>

namespace cp {
namespace {

struct CallbackInfo {
  std::string_view name;
  AdPayload payload;
};

// Row order carries the meaning: RewardedVideoAdRewardedEvent has the value 6, so row 6 must hold
// its name and AdPayload::Placement. Rows that are swapped still compile and give wrong answers. A
// missing row compiles too, because the array fills up with an empty name and AdPayload::None; one
// row too many does not compile.
constexpr std::array<CallbackInfo, kAdCallbackCount> kCallbacks{{
    {"SdkInitializationCompletedEvent", AdPayload::None},
    {"RewardedVideoAdOpenedEvent", AdPayload::None},
    {"RewardedVideoAdClosedEvent", AdPayload::None},
    {"RewardedVideoAvailabilityChangedEvent", AdPayload::Availability},
    {"RewardedVideoAdStartedEvent", AdPayload::None},
    {"RewardedVideoAdEndedEvent", AdPayload::None},
    {"RewardedVideoAdRewardedEvent", AdPayload::Placement},
    {"RewardedVideoAdShowFailedEvent", AdPayload::Error},
    {"RewardedVideoAdClickedEvent", AdPayload::Placement},
    {"InterstitialAdReadyEvent", AdPayload::None},
    {"InterstitialAdLoadFailedEvent", AdPayload::Error},
    {"InterstitialAdOpenedEvent", AdPayload::None},
    {"InterstitialAdClosedEvent", AdPayload::None},
    {"InterstitialAdShowSucceededEvent", AdPayload::None},
    {"InterstitialAdShowFailedEvent", AdPayload::Error},
    {"InterstitialAdClickedEvent", AdPayload::None},
    {"BannerAdLoadedEvent", AdPayload::None},
    {"BannerAdLoadFailedEvent", AdPayload::Error},
    {"BannerAdClickedEvent", AdPayload::None},
    {"BannerAdScreenPresentedEvent", AdPayload::None},
    {"BannerAdScreenDismissedEvent", AdPayload::None},
    {"BannerAdLeftApplicationEvent", AdPayload::None},
    {"ImpressionSuccessEvent", AdPayload::Impression},
    {"ImpressionDataReadyEvent", AdPayload::Impression},
    {"OfferwallOpenedEvent", AdPayload::None},
    {"OfferwallClosedEvent", AdPayload::None},
    {"OfferwallShowFailedEvent", AdPayload::Error},
    {"OfferwallAdCreditedEvent", AdPayload::Credits},
    {"GetOfferwallCreditsFailedEvent", AdPayload::Error},
    {"OfferwallAvailableEvent", AdPayload::Availability},
    {"RewardedVideoAdLoadedDemandOnlyEvent", AdPayload::InstanceId},
    {"RewardedVideoAdLoadFailedDemandOnlyEvent", AdPayload::InstanceError},
    {"RewardedVideoAdOpenedDemandOnlyEvent", AdPayload::InstanceId},
    {"RewardedVideoAdRewardedDemandOnlyEvent", AdPayload::InstanceId},
    {"RewardedVideoAdClosedDemandOnlyEvent", AdPayload::InstanceId},
    {"RewardedVideoAdShowFailedDemandOnlyEvent", AdPayload::InstanceError},
    {"RewardedVideoAdClickedDemandOnlyEvent", AdPayload::InstanceId},
    {"InterstitialAdReadyDemandOnlyEvent", AdPayload::InstanceId},
    {"InterstitialAdLoadFailedDemandOnlyEvent", AdPayload::InstanceError},
    {"InterstitialAdShowFailedDemandOnlyEvent", AdPayload::InstanceError},
    {"InterstitialAdClickedDemandOnlyEvent", AdPayload::InstanceId},
    {"InterstitialAdOpenedDemandOnlyEvent", AdPayload::InstanceId},
    {"InterstitialAdClosedDemandOnlyEvent", AdPayload::InstanceId},
}};

// Stops the build when the enum's count changes, as a reminder to change the table with it. The
// count is taken from InterstitialAdClosedDemandOnlyEvent, so an enumerator added after that one
// is not counted unless kAdCallbackCount is changed to use it.
static_assert(kAdCallbackCount == 43, "the mediation service has 43 callbacks");

}  // namespace

// The view points at a string literal, so it stays valid for the whole run.
std::string_view AdCallbackName(AdCallback kind) {
  return kCallbacks[size_t(kind)].name;
}

AdPayload AdPayloadOf(AdCallback kind) {
  return kCallbacks[size_t(kind)].payload;
}

}  // namespace cp
