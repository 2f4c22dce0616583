#include <gtest/gtest.h>

#include "TraceRun.h"

namespace catpack::test {
namespace {

using nlohmann::json;

// A whole session from app start: the play button, then the revive and play-again buttons pressed every half
// second (a press while the button is hidden is traced as not pressed and does nothing), no taps, so the
// lone cat runs into the course's first obstacle.
json SessionScenario(bool rewarded, double until) {
  json steps = json::array({{{"at", 1}, {"click", "PlayButton"}}});
  for (double at = 2; at < until; at += 0.5) {
    steps.push_back({{"at", at}, {"click", "ReviveButton"}});
    steps.push_back({{"at", at + 0.25}, {"click", "PlayAgainButton"}});
  }
  return {{"seed", 0},
          {"prefs", {{"IgnoreTutorialLevel", 1}}},
          {"remote", {{"InterstitialConfig", "{}"}, {"AttributionConfig", "[]"}}},
          {"services", {{"rewarded", rewarded}}},
          {"steps", steps},
          {"until", until},
          {"watch", {"GameSettings::isTutorialEnd"}},
          {"every", 2}};
}

json Event(const char* name) {
  return {{"kind", "analytics"}, {"name", name}};
}

// An analytics report with one parameter pair.
json Reported(const char* name, const char* param, const char* value) {
  return {{"kind", "analytics"}, {"name", name}, {"params", json::array({json::array({param, value})})}};
}

json Click(const char* name) {
  return {{"kind", "click"}, {"name", name}, {"pressed", true}};
}

// Finds each pattern after the one before it; fails naming the first one missing.
void ExpectInOrder(const std::vector<json>& lines, const std::vector<json>& patterns) {
  std::size_t at = 0;
  for (auto& pattern : patterns) {
    at = Find(lines, pattern, at);
    ASSERT_LT(at, lines.size()) << "missing, in this order: " << pattern.dump();
  }
}

TEST(Flow, StartHomeRunDeathReviveGameOverPlayAgain) {
  const auto lines = Trace(SessionScenario(true, 24));
  ExpectInOrder(lines, {{{"kind", "scene"}, {"index", 0}},
                        Event("home_screen"),
                        Click("PlayButton"),
                        {{"kind", "scene"}, {"index", 1}},
                        Event("revive_screen"),
                        Event("rv_ready"),
                        // A click's line follows what the press did at once.
                        {{"kind", "ad"}, {"call", "show_rewarded"}},
                        Click("ReviveButton"),
                        {{"kind", "ad"}, {"callback", "RewardedVideoAdRewardedEvent"}},
                        Event("rv_finish"),
                        Event("gameover_screen"),
                        Reported("game_end", "revive", "true"),
                        Click("PlayAgainButton"),
                        {{"kind", "scene"}, {"index", 1}}});
  // The stored setting skipped the tutorial, and the best score was stored at game over.
  const auto state = Find(lines, {{"kind", "state"}, {"t", 4}});
  ASSERT_LT(state, lines.size());
  EXPECT_EQ(lines[state]["values"]["GameSettings::isTutorialEnd"], true);
  EXPECT_LT(Find(lines, {{"kind", "prefs_write"}, {"key", "HighestScore"}}), lines.size());
  EXPECT_EQ(lines.back()["kind"], "end");
  EXPECT_EQ(lines.back()["prefs"]["IgnoreTutorialLevel"], 1);
}

// "A revive was used in this run": the next run has used none, so its start is reported and counted.
TEST(Flow, TheRunAfterARevivedRunReportsItsStart) {
  const auto lines = Trace(SessionScenario(true, 24));
  ExpectInOrder(lines, {Reported("game_end", "revive", "true"),
                        Reported("game_start", "location", "game_over"),
                        Click("PlayAgainButton"),
                        {{"kind", "scene"}, {"index", 1}},
                        Reported("game_start", "count", "2")});
}

TEST(Flow, WithoutRewardedVideoTheRevivePanelLeadsToGameOver) {
  const auto lines = Trace(SessionScenario(false, 18));
  ExpectInOrder(lines, {Click("PlayButton"),
                        {{"kind", "scene"}, {"index", 1}},
                        Event("rv_not_ready"),
                        Event("revive_screen"),
                        Event("gameover_screen"),
                        Reported("game_end", "revive", "false"),
                        Click("PlayAgainButton"),
                        {{"kind", "scene"}, {"index", 1}}});
  EXPECT_EQ(Find(lines, {{"kind", "ad"}, {"call", "show_rewarded"}}), lines.size());
  EXPECT_EQ(Find(lines, Click("ReviveButton")), lines.size());
}

// The tutorial's first popup in the scenario's language: Chinese by default, English when asked; the rest
// of the trace is the same either way.
TEST(Flow, ScenarioLocaleChoosesThePopupsLanguage) {
  nlohmann::json scenario = {{"prefs", {{"IgnoreTutorialLevel", 0}}},
                             {"steps", {{{"at", 0.5}, {"click", "PlayButton"}}}},
                             {"watch", {"PopupText:Text.text"}},
                             {"until", 4}};
  const std::string chinese = TraceText(scenario);
  EXPECT_NE(chinese.find("\"PopupText:Text.text\":\"抓鱼\""), std::string::npos) << chinese;
  scenario["locale"] = "zh";
  EXPECT_EQ(TraceText(scenario), chinese);
  scenario["locale"] = "en_US";
  const std::string english = TraceText(scenario);
  EXPECT_NE(english.find("\"PopupText:Text.text\":\"Catch the fish!\""), std::string::npos) << english;
  EXPECT_EQ(english.substr(0, english.find("\"kind\":\"state\"")),
            chinese.substr(0, chinese.find("\"kind\":\"state\"")));
}

TEST(Flow, StartingInTheRunKeepsTheHomeManagers) {
  const auto lines = Trace({{"start_scene", 1},
                            {"prefs", {{"IgnoreTutorialLevel", 1}}},
                            {"until", 1},
                            {"watch", {"SFXManager::sfxInstance", "BGMManager::bgmInstance"}}});
  const auto scene = Find(lines, {{"kind", "scene"}});
  ASSERT_LT(scene, lines.size());
  EXPECT_EQ(lines[scene]["index"], 1);
  EXPECT_EQ(lines[scene]["frame"], 1);
  const auto& state = lines[lines.size() - 2];
  ASSERT_EQ(state["kind"], "state");
  EXPECT_FALSE(state["values"]["SFXManager::sfxInstance"].is_null());
  EXPECT_FALSE(state["values"]["BGMManager::bgmInstance"].is_null());
}

}  // namespace
}  // namespace catpack::test
