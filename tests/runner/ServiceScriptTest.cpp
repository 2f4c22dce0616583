#include <gtest/gtest.h>

#include "TraceRun.h"

namespace catpack::test {
namespace {

using nlohmann::json;

// Remote values that open the analytics gate and let an interstitial follow the first game over.
json OpenGate() {
  return {{"InterstitialConfig", R"({"is_first_show_game":0,"is_show_after_game":0,"time_interval":0})"},
          {"AttributionConfig", "[]"}};
}

// The lead falls into the forced part's first hole; the revive button asks for the rewarded video, the
// revived cat falls too, and the game-over panel asks for an interstitial.
json ReviveThenGameOver(json testAds) {
  json scenario = ForcedPartRun("LevelPart_Hard_4");
  scenario["remote"] = OpenGate();
  scenario["services"] = {{"test_ads", std::move(testAds)}};
  scenario["steps"] = {{{"at", 7}, {"click", "ReviveButton"}}};
  scenario["until"] = 12;
  return scenario;
}

json Analytics(const char* name, const std::vector<std::pair<std::string, std::string>>& params) {
  json list = json::array();
  for (auto& [key, value] : params) list.push_back(json::array({key, value}));
  return {{"kind", "analytics"}, {"name", name}, {"params", list}};
}

TEST(ServiceScript, ShowFailuresCarryTheirCodeAndADescriptionOnlyWhereThereIsOne) {
  const auto lines =
      Trace(ReviveThenGameOver({{"rewarded", {{"show_failure", 3}}},
                                {"interstitial", {{"show_failure", 3}, {"description", false}}},
                                {"banner", {{"revenue", nullptr}}}}));
  ExpectInOrder(
      lines,
      {Analytics("ad_impression", {{"ad_platform", "test_ads"},
                                   {"ad_source", "test_network"},
                                   {"ad_unit_name", "banner"},
                                   {"ad_format", "Bidding"},
                                   {"currency", "USD"},
                                   {"value", ""}}),
       Analytics("rv_show_failed", {{"placement", "end_screen"},
                                    {"count", "1"},
                                    {"log", "code: 3, description : Show Fail - Ad could not be shown"}}),
       Analytics("fs_show_failed",
                 {{"placement", "end_screen"}, {"count", "1"}, {"log", "code : 3, description : "}})});
}

TEST(ServiceScript, ClickedVideosAndInterstitialsAreReported) {
  const auto lines =
      Trace(ReviveThenGameOver({{"rewarded", {{"click", true}}}, {"interstitial", {{"click", true}}}}));
  ExpectInOrder(lines, {{{"kind", "ad"}, {"callback", "RewardedVideoAdClickedEvent"}},
                        Analytics("rv_click", {{"placement", "end_screen"}, {"count", "1"}}),
                        {{"kind", "ad"}, {"callback", "InterstitialAdClickedEvent"}},
                        Analytics("fs_click", {{"placement", "end_screen"}, {"count", "1"}})});
}

// The interstitial asked for at the start of the next run fails to load with the scripted code.
TEST(ServiceScript, ALoadFailureCarriesItsCode) {
  json scenario = ReviveThenGameOver({{"interstitial", {{"load_failure", 7}}}});
  scenario["steps"].push_back({{"at", 12}, {"click", "PlayAgainButton"}});
  scenario["until"] = 12.5;
  const auto lines = Trace(scenario);
  ExpectInOrder(lines,
                {{{"kind", "click"}, {"name", "PlayAgainButton"}, {"pressed", true}},
                 {{"kind", "ad"}, {"call", "load_interstitial"}},
                 Analytics("fs_request_failed",
                           {{"count", "1"}, {"log", "code: 7, description : Load failed - server error"}})});
}

// After a completed fetch the last-fetch report decides the line that follows "Fetch completed
// successfully!".
TEST(ServiceScript, TheLastFetchReportGivesItsLogLine) {
  const struct {
    const char* report;
    const char* line;  // null: none of the report lines
  } kReports[] = {
      {"success", "Remote data loaded and ready (last fetch time 2024-01-01 00:00:00)."},
      {"throttled", "Fetch throttled until 2024-01-01 01:00:00"},
      {"error", "Fetch failed for unknown reason"},
      {"pending", "Latest Fetch call still pending."},
      {"failure", nullptr},
  };
  const json reportLines = {"Remote data loaded and ready (last fetch time 2024-01-01 00:00:00).",
                            "Fetch throttled until 2024-01-01 01:00:00", "Fetch failed for unknown reason",
                            "Latest Fetch call still pending."};
  for (const auto& report : kReports) {
    SCOPED_TRACE(report.report);
    const auto lines =
        Trace({{"remote", OpenGate()}, {"services", {{"last_fetch", report.report}}}, {"until", 0.5}});
    const auto fetched = Find(lines, {{"kind", "log"}, {"text", "Fetch completed successfully!"}});
    ASSERT_LT(fetched, lines.size());
    for (const auto& text : reportLines) {
      const bool expected = report.line && text == report.line;
      EXPECT_EQ(Find(lines, {{"kind", "log"}, {"text", text}}, fetched) < lines.size(), expected) << text;
    }
  }
}

// Values not yet in force cannot be read: the gate opens only once the late activation has put them there
// (in the frame its continuation runs, whose frame callbacks read them).
TEST(ServiceScript, ALateActivationHoldsTheGateUntilTheValuesAreInForce) {
  const auto lines = Trace({{"remote", OpenGate()},
                            {"services", {{"activation_frames", 30}}},
                            {"until", 1},
                            {"every", "frame"},
                            {"watch", {"MyRemoteConfig::isGotAttributionEvent"}}});
  const auto ready = Find(
      lines,
      {{"kind", "log"}, {"text", "Remote data loaded and ready (last fetch time 2024-01-01 00:00:00)."}});
  ASSERT_LT(ready, lines.size());
  const long activated = lines[ready]["frame"];
  EXPECT_GE(activated, 30);
  for (auto& line : lines)
    if (line["kind"] == "state") {
      EXPECT_EQ(line["values"]["MyRemoteConfig::isGotAttributionEvent"], line["frame"] >= activated)
          << "frame " << line["frame"];
    }
}

}  // namespace
}  // namespace catpack::test
