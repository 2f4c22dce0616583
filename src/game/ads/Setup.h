#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/services/AdTypes.h"
#include "platform/services/Analytics.h"

namespace cp {
class AdMediation;
class Fields;
}  // namespace cp

namespace catpack {

// Starts the ad mediation service once per app run (after the attribution service) and turns its callbacks
// into analytics and attribution events. Its handlers are registered when it is created and do nothing once
// their Setup is gone.
class Setup : public cp::Component {
 public:
  static inline std::string userID;
  static inline std::string appKey;           // a key: from the services config, never logged
  static inline std::string adQualityAppKey;  // a key: from the services config, never logged
  static inline bool isSdkInitializing = true;

  static void Describe(cp::Fields& fields);
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnAppPause(bool isPaused) override;

  // "code: 3, description : text"; `separator` is ": " or " : " (the failed interstitial show).
  static std::string ErrorText(const cp::AdEvent& event, const char* separator = ": ");

 private:
  using Handler = void (Setup::*)(const cp::AdEvent&);
  struct Registration {
    cp::AdCallback kind;
    Handler handler;
  };
  static const Registration kHandlers[];

  void RegisterHandlers(cp::AdMediation& ads);
  void StartServices(cp::AdMediation& ads);
  // The placement an interstitial callback reports, or none when fs_show_placement is neither.
  static const char* InterstitialPlacement();

  // An impression's analytics parameters, filled in again for each (with room for a network's and an ad
  // unit's name), so that reporting one takes no heap memory.
  static constexpr std::size_t kImpressionTextRoom = 48;
  cp::AnalyticsParams impressionParams{{"ad_platform", {}}, {"ad_source", {}},   {"ad_unit_name", {}},
                                       {"ad_format", {}},   {"currency", "USD"}, {"value", {}}};

  // The handlers that act.
  void RewardedVideoAdOpenedEvent(const cp::AdEvent& event);
  void RewardedVideoAdClosedEvent(const cp::AdEvent& event);
  void RewardedVideoAdShowFailedEvent(const cp::AdEvent& event);
  void RewardedVideoAdClickedEvent(const cp::AdEvent& event);
  void InterstitialAdReadyEvent(const cp::AdEvent& event);
  void InterstitialAdLoadFailedEvent(const cp::AdEvent& event);
  void InterstitialAdShowSucceededEvent(const cp::AdEvent& event);
  void InterstitialAdShowFailedEvent(const cp::AdEvent& event);
  void InterstitialAdClickedEvent(const cp::AdEvent& event);
  void InterstitialAdClosedEvent(const cp::AdEvent& event);
  void BannerAdLoadedEvent(const cp::AdEvent& event);
  void BannerAdLoadFailedEvent(const cp::AdEvent& event);
  void BannerAdClickedEvent(const cp::AdEvent& event);
  void ImpressionSuccessEvent(const cp::AdEvent& event);

  // The handlers that do nothing.
  void SdkInitializationCompletedEvent(const cp::AdEvent&) {}
  void RewardedVideoAvailabilityChangedEvent(const cp::AdEvent&) {}
  void RewardedVideoAdRewardedEvent(const cp::AdEvent&) {}
  void RewardedVideoAdStartedEvent(const cp::AdEvent&) {}
  void RewardedVideoAdEndedEvent(const cp::AdEvent&) {}
  void InterstitialAdOpenedEvent(const cp::AdEvent&) {}
  void BannerAdScreenPresentedEvent(const cp::AdEvent&) {}
  void BannerAdScreenDismissedEvent(const cp::AdEvent&) {}
  void BannerAdLeftApplicationEvent(const cp::AdEvent&) {}
  void ImpressionDataReadyEvent(const cp::AdEvent&) {}
  void OfferwallOpenedEvent(const cp::AdEvent&) {}
  void OfferwallClosedEvent(const cp::AdEvent&) {}
  void OfferwallShowFailedEvent(const cp::AdEvent&) {}
  void OfferwallAdCreditedEvent(const cp::AdEvent&) {}
  void GetOfferwallCreditsFailedEvent(const cp::AdEvent&) {}
  void OfferwallAvailableEvent(const cp::AdEvent&) {}
  void RewardedVideoAdLoadedDemandOnlyEvent(const cp::AdEvent&) {}
  void RewardedVideoAdLoadFailedDemandOnlyEvent(const cp::AdEvent&) {}
  void RewardedVideoAdOpenedDemandOnlyEvent(const cp::AdEvent&) {}
  void RewardedVideoAdRewardedDemandOnlyEvent(const cp::AdEvent&) {}
  void RewardedVideoAdClosedDemandOnlyEvent(const cp::AdEvent&) {}
  void RewardedVideoAdShowFailedDemandOnlyEvent(const cp::AdEvent&) {}
  void RewardedVideoAdClickedDemandOnlyEvent(const cp::AdEvent&) {}
  void InterstitialAdReadyDemandOnlyEvent(const cp::AdEvent&) {}
  void InterstitialAdLoadFailedDemandOnlyEvent(const cp::AdEvent&) {}
  void InterstitialAdShowFailedDemandOnlyEvent(const cp::AdEvent&) {}
  void InterstitialAdClickedDemandOnlyEvent(const cp::AdEvent&) {}
  void InterstitialAdOpenedDemandOnlyEvent(const cp::AdEvent&) {}
  void InterstitialAdClosedDemandOnlyEvent(const cp::AdEvent&) {}
};

}  // namespace catpack
