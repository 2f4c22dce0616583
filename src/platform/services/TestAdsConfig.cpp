/*
 * Builds the simulator's settings from JSON or from a few switches. Parse turns text into a reader
 * for Read, which starts from a default TestAdsConfig and passes each field's present value along
 * with its key, so the defaults stay in the structs alone.
 */
#include "platform/services/TestAdsConfig.h"

#include "platform/services/ConfigReader.h"

namespace cp {
namespace {

constexpr double kLongest = 3600.0;  // no simulated wait may exceed an hour

// Takes the format by value with its own defaults already filled in, such as the ad unit
// "interstitial", so one function serves three formats that differ in their defaults.
TestAdFormatConfig ReadFormat(const ConfigReader& reader, TestAdFormatConfig format) {
  format.fill = reader.Range("fill", format.fill, 0, 1);
  format.loadFailureRate = reader.Range("load_failure_rate", format.loadFailureRate, 0, 1);
  format.showFailureRate = reader.Range("show_failure_rate", format.showFailureRate, 0, 1);
  format.clickRate = reader.Range("click_rate", format.clickRate, 0, 1);
  format.revenue = reader.OptionalNumber("revenue", format.revenue);
  // A missing value is allowed here and means impressions report no revenue, so the lower limit is
  // tested only when there is a number: 0 passes, -0.01 is refused.
  if (format.revenue && *format.revenue < 0)
    reader.Fail("revenue", "expected a number of at least 0 or null");
  format.adUnit = reader.Text("ad_unit", format.adUnit);
  format.loadFailureCode =
      int32_t(reader.Range("load_failure_code", format.loadFailureCode, INT32_MIN, INT32_MAX));
  format.showFailureCode =
      int32_t(reader.Range("show_failure_code", format.showFailureCode, INT32_MIN, INT32_MAX));
  format.describeErrors = reader.Bool("describe_errors", format.describeErrors);
  return format;
}

}  // namespace

TestAdsConfig TestAdsConfig::Parse(std::string_view jsonText, const std::string& source) {
  const auto json = ConfigReader::ParseObject(jsonText, source);
  return Read(ConfigReader(json, source));
}

TestAdsConfig TestAdsConfig::Read(const ConfigReader& reader) {
  TestAdsConfig config;
  // The upper limit is the largest uint32_t, so an accepted seed fits the cast.
  config.seed = uint32_t(reader.Range("seed", config.seed, 0, 4294967295.0));
  config.initSeconds = reader.Range("init_seconds", config.initSeconds, 0, kLongest);
  config.loadSeconds = reader.Range("load_seconds", config.loadSeconds, 0, kLongest);
  config.adSeconds = reader.Range("ad_seconds", config.adSeconds, 0, kLongest);
  config.adNetwork = reader.Text("ad_network", config.adNetwork);
  config.instanceName = reader.Text("instance_name", config.instanceName);
  config.rewarded = ReadFormat(reader.Object("rewarded"), config.rewarded);
  config.interstitial = ReadFormat(reader.Object("interstitial"), config.interstitial);
  config.banner = ReadFormat(reader.Object("banner"), config.banner);
  return config;
}

// Failure and click rates keep their default of 0, and a fill of exactly 1 or 0 leaves nothing to
// luck. With no load time, a result is due at once and arrives in the next update.
TestAdsConfig TestAdsConfig::Scripted(bool rewarded, bool interstitial, bool banner, double adSeconds) {
  TestAdsConfig config;
  config.loadSeconds = 0;
  config.adSeconds = adSeconds;
  config.rewarded.fill = rewarded ? 1 : 0;
  config.interstitial.fill = interstitial ? 1 : 0;
  config.banner.fill = banner ? 1 : 0;
  return config;
}

}  // namespace cp
