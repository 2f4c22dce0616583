#pragma once
#include <functional>
#include <string>

#include "platform/services/AdTypes.h"

namespace cp {

// The ad mediation service as the game uses it. Every callback runs on the main thread; handlers are never
// removed, and every handler registered for a kind runs for each callback of that kind, in registration
// order. Before Initialize nothing loads or shows and no callback comes.
class AdMediation {
 public:
  using Handler = std::function<void(const AdEvent&)>;

  virtual ~AdMediation() = default;

  virtual void SetUserId(const std::string& userId) = 0;
  virtual void SetConsent(bool consent) = 0;
  virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
  // Starts the service for all ad formats; rewarded videos then load by themselves.
  virtual void Initialize(const std::string& appKey) = 0;
  // The app was paused (true) or resumed (false).
  virtual void OnApplicationPause(bool paused) = 0;
  virtual void AddHandler(AdCallback kind, Handler handler) = 0;

  virtual void LoadInterstitial() = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual void ShowInterstitial() = 0;

  virtual bool IsRewardedVideoAvailable() const = 0;
  virtual void ShowRewardedVideo() = 0;

  virtual void LoadBanner(const BannerSize& size, BannerPosition position) = 0;
};

}  // namespace cp
