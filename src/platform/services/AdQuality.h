#pragma once
#include <string>

namespace cp {

// Settings of the ad-quality module. Log level runs from 0 (nothing) to 5 (most verbose); 3 is information.
struct AdQualityConfig {
  std::string userId;
  bool testMode = false;
  int logLevel = 3;
};

// The ad mediation service's ad-quality module.
class AdQuality {
 public:
  virtual ~AdQuality() = default;

  virtual void Initialize(const std::string& appKey, const AdQualityConfig& config) = 0;
  virtual void SetUserConsent(bool consent) = 0;
};

}  // namespace cp
