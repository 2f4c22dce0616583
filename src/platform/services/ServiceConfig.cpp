/*
 * Turns the services JSON into a ServiceConfig. Load reads the file and passes its text to Parse,
 * which gives each section to a reader and checks the forms the services depend on. Reading stops
 * at the first error that throws. The remote source is stored as written; RemoteSourceBelow
 * resolves it once the asset root is known.
 */
#include "platform/services/ServiceConfig.h"

#include <algorithm>

#include "platform/core/FileText.h"
#include "platform/services/ConfigReader.h"
#include "platform/services/ServiceError.h"

namespace cp {
namespace {

bool IsLowerHex(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

// True when `text` is lowercase hex digits in groups of the given sizes joined by hyphens.
bool IsHexGroups(std::string_view text, std::initializer_list<size_t> groups) {
  size_t at = 0;
  for (size_t size : groups) {
    // A hyphen is needed before each group but the first, where `at` is still 0; the size test
    // comes first so that text[at] is not read past the end.
    if (at > 0 && (at >= text.size() || text[at++] != '-')) return false;
    // Keeps the iterator range below inside the text.
    if (text.size() < at + size) return false;
    if (!std::all_of(text.begin() + at, text.begin() + at + size, IsLowerHex)) return false;
    at += size;
  }
  // Refuses anything left over: groups 8-4-4-4-12 take 32 digits and 4 hyphens, so a 37th
  // character fails.
  return at == text.size();
}

void ReadAds(const ConfigReader& ads, ServiceConfig& config) {
  config.appKey = ads.Text("appKey", "");
  // The empty fallback fails this check as well, so the key cannot be left out.
  if (!IsHexGroups(config.appKey, {9})) ads.Fail("appKey", "expected 9 lowercase hexadecimal digits");
  config.adQualityAppKey = ads.Text("adQualityAppKey", "");
  if (!IsHexGroups(config.adQualityAppKey, {8, 4, 4, 4, 12})) {
    ads.Fail("adQualityAppKey", "expected lowercase hexadecimal digits in groups of 8-4-4-4-12");
  }
  config.adPlatformName = ads.Text("platformName", "");
  if (config.adPlatformName.empty()) ads.Fail("platformName", "expected a non-empty text");
}

void ReadAttribution(const ConfigReader& reader, ServiceConfig& config) {
  auto& settings = config.attribution;
  settings.appToken = reader.Text("appToken", "");
  // The fallback is the value the settings already hold, so the defaults stay in one place, the
  // AttributionSettings type.
  settings.environment = reader.Text("environment", settings.environment);
  if (settings.environment != "sandbox" && settings.environment != "production") {
    reader.Fail("environment", "expected \"sandbox\" or \"production\"");
  }
  settings.logLevel = reader.Text("logLevel", settings.logLevel);
  settings.eventBuffering = reader.Bool("eventBuffering", settings.eventBuffering);
  settings.sendInBackground = reader.Bool("sendInBackground", settings.sendInBackground);
  settings.launchDeferredDeeplink = reader.Bool("launchDeferredDeeplink", settings.launchDeferredDeeplink);
  config.attributionStartManually = reader.Bool("startManually", false);
}

}  // namespace

ServiceConfig ServiceConfig::Parse(std::string_view jsonText, const std::string& source) {
  const auto json = ConfigReader::ParseObject(jsonText, source);
  const ConfigReader reader(json, source);
  ServiceConfig config;
  ReadAds(reader.Object("ads"), config);
  ReadAttribution(reader.Object("attribution"), config);
  const auto remote = reader.Object("remoteConfig");
  config.remoteSource = remote.Text("source", "");
  // A fetch's whole deadline: long enough for a slow network, short enough that a start never hangs on it.
  config.remoteTimeout =
      std::chrono::milliseconds(int64_t(std::clamp(remote.Number("timeoutMs", 5000), 100.0, 30000.0)));
  config.testAds = TestAdsConfig::Read(reader.Object("testAds"));
  const auto connectivity = reader.Object("connectivity");
  config.connectivity.host = connectivity.Text("host", "");
  config.connectivity.port = int(connectivity.Range("port", 443, 1, 65535));
  config.connectivity.timeout =
      std::chrono::milliseconds(int64_t(connectivity.Range("timeoutMs", 3000, 1, 60000)));
  return config;
}

std::string ServiceConfig::RemoteSourceBelow(const std::filesystem::path& assetRoot) const {
  // An empty source must stay empty: joined to the root it would name the asset directory, and the
  // dependency check could no longer report it as missing. The prefixes match those
  // RemoteSource::IsUrl tests.
  if (remoteSource.empty() || remoteSource.starts_with("http://") || remoteSource.starts_with("https://")) {
    return remoteSource;
  }
  const std::filesystem::path path(remoteSource);
  // With the root "assets", "config/a.json" gives "assets/config/a.json"; an absolute path is
  // kept.
  return (path.is_absolute() ? path : assetRoot / path).string();
}

ServiceConfig ServiceConfig::Load(const std::filesystem::path& file) {
  const auto text = ReadFileText(file);
  if (!text) throw ServiceError(file.string() + ": cannot read the file");
  // The file name goes along as the source, so parse errors can name it.
  return Parse(*text, file.string());
}

}  // namespace cp
