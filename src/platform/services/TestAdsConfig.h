#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cp {

class ConfigReader;

// How the test-ads simulator serves one ad format. Rates are chances from 0 to 1, drawn per request.
struct TestAdFormatConfig {
  static constexpr int32_t kLoadFailedCode = 510;
  static constexpr int32_t kShowFailedCode = 520;

  double fill = 1.0;                      // a load finds an ad
  double loadFailureRate = 0.0;           // a load fails with an error even though an ad was found
  double showFailureRate = 0.0;           // showing a ready ad fails
  double clickRate = 0.0;                 // a shown ad is clicked
  std::optional<double> revenue = 0.001;  // USD per impression; absent: impressions report no revenue
  std::string adUnit;
  int32_t loadFailureCode = kLoadFailedCode;  // the error codes of those failures
  int32_t showFailureCode = kShowFailedCode;
  bool describeErrors = true;  // false: this format's error records come without a description
};

// Settings of the test-ads simulator. Times are seconds of real time.
struct TestAdsConfig {
  uint32_t seed = 0;
  double initSeconds = 0.0;  // from Initialize to the initialisation callback
  double loadSeconds = 0.5;  // from a load request to its result
  double adSeconds = 5.0;    // how long a full-screen ad shows before it closes
  std::string adNetwork = "test_network";
  std::string instanceName = "Bidding";
  TestAdFormatConfig rewarded = Format("rewarded_video");
  TestAdFormatConfig interstitial = Format("interstitial");
  TestAdFormatConfig banner = Format("banner");

  static TestAdFormatConfig Format(std::string adUnit) {
    TestAdFormatConfig format;
    format.adUnit = std::move(adUnit);
    return format;
  }

  // Reads the settings from a JSON object text; unknown members are ignored. Throws ServiceError naming
  // `source` and the member.
  static TestAdsConfig Parse(std::string_view jsonText, const std::string& source);
  // The same from an object inside a larger config file.
  static TestAdsConfig Read(const ConfigReader& reader);
  // All-or-nothing fill per format, no failures or clicks, results in the next frame: for scripted runs.
  static TestAdsConfig Scripted(bool rewarded, bool interstitial, bool banner, double adSeconds);
};

}  // namespace cp
