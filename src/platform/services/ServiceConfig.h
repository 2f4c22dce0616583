#pragma once
#include <chrono>
#include <filesystem>
#include <string>

#include "platform/services/Attribution.h"
#include "platform/services/TestAdsConfig.h"

namespace cp {

// Where the connectivity probe connects to see whether the network is there. No host: the services are the
// local test ones, and the network they stand for is there.
struct ConnectivitySettings {
  std::string host;
  int port = 443;
  std::chrono::milliseconds timeout{3000};
};

// The build's service settings and keys, read from assets/config/services.json. The keys (appKey,
// adQualityAppKey, the attribution app token) are checked for their form but never logged: error messages
// name the field, not its value.
struct ServiceConfig {
  std::string appKey;           // 9 lowercase hexadecimal digits
  std::string adQualityAppKey;  // lowercase hexadecimal digits in groups of 8-4-4-4-12
  std::string adPlatformName;   // the mediation platform's fixed name reported with impressions
  AttributionSettings attribution;
  bool attributionStartManually = false;
  std::string remoteSource;  // a file path (relative: below the asset root) or an http(s) URL
  std::chrono::milliseconds remoteTimeout{5000};
  TestAdsConfig testAds;
  ConnectivitySettings connectivity;

  // The remote source to use: a URL as it stands, a relative file path below `assetRoot`.
  std::string RemoteSourceBelow(const std::filesystem::path& assetRoot) const;

  // Throws ServiceError naming the file and the field.
  static ServiceConfig Parse(std::string_view jsonText, const std::string& source);
  static ServiceConfig Load(const std::filesystem::path& file);
};

}  // namespace cp
