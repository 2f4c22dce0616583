#include <gtest/gtest.h>

#include "platform/services/ServiceConfig.h"
#include "platform/services/ServiceError.h"
#include "platform/services/TestAdsMediation.h"

namespace cp {
namespace {

TEST(ServiceConfig, ShippedFileHoldsKeysOfTheRightForm) {
  const auto config = ServiceConfig::Load(CATPACK_SOURCE_DIR "/assets/config/services.json");
  EXPECT_EQ(config.appKey.size(), 9u);
  EXPECT_EQ(config.adQualityAppKey.size(), 36u);
  EXPECT_FALSE(config.attribution.appToken.empty());
  EXPECT_FALSE(config.adPlatformName.empty());
  EXPECT_EQ(config.RemoteSourceBelow("/assets"), "/assets/config/remote_config.json");
}

TEST(ServiceConfig, MalformedKeysAreNamedButTheirValuesNeverShown) {
  struct Case {
    const char* appKey;
    const char* adQualityAppKey;
    const char* field;
  };
  const char* goodQuality = "5d2e7f10-3a4b-4c6d-8e9f-a0b1c2d3e4f5";
  for (const Case& c :
       {Case{"1C8F3A2B9", goodQuality, "ads.appKey"}, Case{"1c8f3a2b", goodQuality, "ads.appKey"},
        Case{"1c8f3a2b9", "5d2e7f10-3a4b-4c6d-8e9f-a0b1c2d3e4f", "ads.adQualityAppKey"},
        Case{"1c8f3a2b9", "5d2e7f103a4b-4c6d-8e9f--a0b1c2d3e4f5", "ads.adQualityAppKey"}}) {
    const std::string json = std::string(R"({"ads": {"platformName": "p", "appKey": ")") + c.appKey +
                             R"(", "adQualityAppKey": ")" + c.adQualityAppKey + R"("}})";
    try {
      ServiceConfig::Parse(json, "services.json");
      ADD_FAILURE() << json;
    } catch (const ServiceError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find(std::string("services.json: ") + c.field + ":"), std::string::npos) << message;
      EXPECT_EQ(message.find(c.appKey), std::string::npos) << message;
      EXPECT_EQ(message.find(c.adQualityAppKey), std::string::npos) << message;
    }
  }
}

// The shipped test ads act like a real network: a rewarded video is ready a few seconds after its load
// starts, most of the time but not always, and the probe has no host to reach, so the local network counts
// as there and a ready video can be watched for a revive.
TEST(ServiceConfig, ShippedTestAdsHaveARewardedVideoReadyAFewSecondsAfterStartMostOfTheTime) {
  const auto config = ServiceConfig::Load(CATPACK_SOURCE_DIR "/assets/config/services.json");
  EXPECT_TRUE(config.connectivity.host.empty());
  constexpr int kStarts = 100;
  int readyEarly = 0, readyInTime = 0;
  for (int seed = 0; seed < kStarts; ++seed) {
    TestAdsConfig ads = config.testAds;
    ads.seed = uint32_t(seed);
    TestAdsMediation mediation(ads);
    mediation.Initialize(config.appKey);
    for (int tick = 0; tick < 60; ++tick) {  // six seconds
      mediation.Update(0.1);
      if (tick == 9 && mediation.IsRewardedVideoAvailable()) ++readyEarly;
    }
    if (mediation.IsRewardedVideoAvailable()) ++readyInTime;
  }
  EXPECT_EQ(readyEarly, 0) << "loading takes a few seconds";
  EXPECT_GE(readyInTime, kStarts * 8 / 10);
  EXPECT_LT(readyInTime, kStarts);
}

}  // namespace
}  // namespace cp
