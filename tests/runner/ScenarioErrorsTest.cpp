/*
 * Checks which scenarios are refused and what the refusal says. Most cases go as parsed JSON
 * through ScenarioProblem, which also builds a session without running it and turns a
 * ScenarioError into its message. Texts that the JSON library could not take in by itself go
 * straight to Scenario::ParseText. The last tests cover the other side: a full scenario passes,
 * and stored settings keep their number type.
 */
#include <gtest/gtest.h>

#include "TraceRun.h"
#include "runner/Scenario.h"
#include "runner/ScenarioError.h"

namespace catpack::test {
namespace {

using nlohmann::json;

// One row of the table: a JSON text and a fragment of the error it must give. The fragment may
// stop short of the whole message: the services.fetch row names only "completed" and "failed",
// though the accepted scenario further down uses "cancelled". Both members point at string
// literals, so a row owns nothing.
struct BadScenario {
  const char* scenario;
  const char* message;  // what the error must say, after "scenario.json: "
};

// Each bad scenario is refused before it runs, with the member that is wrong.
const BadScenario kBad[] = {
    {R"({})", "until: missing member"},
    {R"({"until": 1, "speed": 2})", "speed: unknown member"},
    {R"({"until": "soon"})", "until: must be a number"},
    {R"({"until": 0})", "until: must be more than 0 seconds"},
    {R"({"until": 1, "fps": 0})", "fps: must be from 1"},
    {R"({"until": 1, "seed": 1.5})", "seed: must be an integer"},
    {R"({"until": 1, "start_scene": 2})", "start_scene: must be from 0 to 1"},
    {R"({"until": 1, "locale": 3})", "locale: must be a text"},
    {R"({"until": 1, "locale": ""})", "locale: must name a language"},
    {R"({"until": 1, "every": -1})", "every: must be a number from 0"},
    {R"({"until": 1, "prefs": {"HighestScore": "12"}})",
     "prefs.HighestScore: must be an integer or a number"},
    {R"({"until": 1, "prefs": [1]})", "prefs: must be an object"},
    {R"({"until": 1, "remote": {"Pacing": "{}"}})", "remote.Pacing: unknown member"},
    {R"({"until": 1, "remote": {"InterstitialConfig": {}}})", "remote.InterstitialConfig: must be a text"},
    {R"({"until": 1, "services": {"fetch": "late"}})", "services.fetch: must be \"completed\", \"failed\""},
    {R"({"until": 1, "services": {"dependency_status": 9}})",
     "services.dependency_status: must be from 0 to 7"},
    {R"({"until": 1, "services": {"rewarded": 1}})", "services.rewarded: must be true or false"},
    {R"({"until": 1, "services": {"ads": true}})", "services.ads: unknown member"},
    {R"({"until": 1, "steps": {}})", "steps: must be a list"},
    {R"({"until": 1, "steps": [{"click": "PlayButton"}]})", "steps[0].at: missing member"},
    {R"({"until": 1, "steps": [{"at": 1}]})", "steps[0]: needs exactly one of click, touch, tap, key"},
    {R"({"until": 1, "steps": [{"at": 1, "tap": true, "key": "space"}]})", "steps[0]: needs exactly one of"},
    {R"({"until": 1, "steps": [{"at": 1, "tap": true}, {"at": 1, "touch": "press", "x": 1, "y": 1}]})",
     "steps[1].touch: must be \"down\", \"move\" or \"up\""},
    {R"({"until": 1, "steps": [{"at": 1, "touch": "down", "x": 1}]})", "steps[0].y: missing member"},
    {R"({"until": 1, "steps": [{"at": 1, "key": "enter"}]})",
     "steps[0].key: must be \"space\" or \"escape\""},
    {R"({"until": 1, "steps": [{"at": 1, "tap": true, "x": 3}]})", "steps[0].x: unknown member"},
    {R"({"until": 1, "steps": [{"at": -1, "tap": true}]})", "steps[0].at: must be a number from 0"},
    {R"({"until": 1, "steps": [{"at": 1, "click": "PlayButon"}]})",
     "steps[0].click: unknown object \"PlayButon\""},
    {R"({"until": 1, "set": [{"object": "GameSettings", "component": "GameSettings", "field": "minSpeed"}]})",
     "set[0].value: missing member"},
    {R"({"until": 1, "set": [{"object": "GameSetings", "component": "GameSettings", "field": "minSpeed", "value": 1}]})",
     "set[0].object: unknown object \"GameSetings\""},
    {R"({"until": 1, "set": [{"object": "GameSettings", "component": "GameSetings", "field": "minSpeed", "value": 1}]})",
     "set[0]: unknown component \"GameSetings\""},
    {R"({"until": 1, "set": [{"object": "GameSettings", "component": "GameSettings", "field": "minSped", "value": 1}]})",
     "set[0]: unknown field \"GameSettings.minSped\""},
    {R"({"until": 1, "set": [{"object": "GameSettings", "component": "GameSettings", "field": "minSpeed", "value": "fast"}]})",
     "set[0]: override GameSettings/GameSettings.minSpeed"},
    {R"({"until": 1, "set": [{"object": "GameSettings", "component": "GameSettings", "field": "bgSpeed", "value": 1}]})",
     "set[0].field: \"bgSpeed\" is a static field"},
    {R"({"until": 1, "watch": "GameSettings:GameSettings.distance"})", "watch: must be a list"},
    {R"({"until": 1, "watch": ["GameSettings.distance"]})", "watch[0]: \"GameSettings.distance\" must be"},
    {R"({"until": 1, "watch": ["Nobody:GameSettings.distance"]})", "watch[0]: unknown object \"Nobody\""},
    {R"({"until": 1, "watch": ["GameSettings:GameSettings.distanse"]})", "watch[0]: unknown field"},
    {R"({"until": 1, "watch": ["GameSettings::distance"]})", "watch[0]: \"distance\" is not a static field"},
    {R"({"until": 1, "watch": ["GameSettings:GameSettings.bgSpeed"]})",
     "watch[0]: \"bgSpeed\" is a static field"},
};

TEST(ScenarioErrors, EachBadScenarioNamesItsMember) {
  for (const auto& bad : kBad) {
    // All rows share one expectation, so the scenario text is what tells a reader which row
    // failed.
    SCOPED_TRACE(bad.scenario);
    // Each row must be well-formed JSON. A syntax error would throw from json::parse before
    // ScenarioProblem is entered, and that exception would end the test with the later rows
    // unchecked.
    const std::string problem = ScenarioProblem(json::parse(bad.scenario));
    // The prefix and the fragment are searched for as one string, so the member path must follow
    // the file name directly, as in "scenario.json: until: missing member". An accepted scenario
    // gives an empty problem, in which nothing is found, so it fails here too.
    EXPECT_NE(problem.find(std::string("scenario.json: ") + bad.message), std::string::npos) << problem;
  }
}

// Texts no reader could hold (a number past a double, a float past a float, nesting past any sense) are
// refused with the member named, as the other bad scenarios are, never by ending the process.
TEST(ScenarioErrors, NumbersThatDoNotFitAndDeepNestingAreRefusedNamingTheMember) {
  // 1e999 is past the largest double, about 1.8e308, while 1e300 fits a double but not a float,
  // whose limit is about 3.4e38; the two get different messages. The last text opens 100000 arrays
  // and closes none, so the depth limit of 64 has to be reported before the missing brackets are.
  const struct {
    // A std::string, because the nesting case is joined together at run time; a pointer into that
    // temporary would dangle once the table is built.
    std::string text;
    const char* message;
  } cases[] = {
      {R"({"until": 1e999})", "s.json: member \"until\": the number 1e999 is out of range"},
      {R"({"until": 1, "prefs": {"HighestScore": -1e999}})",
       "s.json: member \"prefs.HighestScore\": the number"},
      {R"({"until": 1, "prefs": {"HighestScore": 1e300}})",
       "s.json: prefs.HighestScore: must be a number within the float range"},
      {R"({"until": 1, "watch": )" + std::string(100000, '['),
       "s.json: nesting deeper than 64 levels at member \"watch"},
  };
  for (const auto& c : cases) {
    try {
      // The raw text is passed on because json::parse would itself throw on 1e999, and the error
      // would then not be a ScenarioError naming the member.
      Scenario::ParseText(c.text, "s.json");
      // Reached only when ParseText returns without throwing. The text is cut to 80 characters, as
      // the nesting case would otherwise print all its brackets.
      ADD_FAILURE() << "accepted: " << c.text.substr(0, 80);
    } catch (const ScenarioError& error) {
      // rfind with position 0 can match only at the very start, so this is a prefix test, stricter
      // than the search used for the table above. Whatever follows the prefix is left open.
      EXPECT_EQ(std::string(error.what()).rfind(c.message, 0), 0u) << error.what();
    }
  }
}

TEST(ScenarioErrors, AGoodScenarioIsAccepted) {
  // An empty result means that neither parsing nor building the session threw a ScenarioError; the
  // three seconds are not played. The two watches show both accepted forms: object, colon,
  // component and field for an instance, and a double colon for a static field.
  EXPECT_EQ(ScenarioProblem(json::parse(R"({
    "seed": 3, "fps": 30, "start_scene": 1, "prefs": {"IgnoreTutorialLevel": 1, "Volume": 0.5},
    "remote": {"InterstitialConfig": "{}"},
    "services": {"attribution_start": false, "dependency_status": 2, "fetch": "cancelled", "network": false,
                 "rewarded": false, "interstitial": false, "banner": false, "ad_seconds": 0.5},
    "set": [{"object": "GameSettings", "component": "GameSettings", "field": "minSpeed", "value": 11}],
    "steps": [{"at": 0.5, "touch": "down", "x": 10, "y": 20}, {"at": 0.6, "touch": "move", "x": 15, "y": 20},
              {"at": 0.7, "touch": "up", "x": 15, "y": 20}, {"at": 1, "tap": true}, {"at": 1.5, "key": "space"},
              {"at": 2, "click": "SettingButton"}],
    "until": 3, "watch": ["GameSettings:GameSettings.distance", "GameSettings::numberOfSession"], "every": 1})")),
            "");
}

TEST(ScenarioErrors, StoredSettingsKeepTheirJsonType) {
  const auto scenario =
      Scenario::Parse(json::parse(R"({"until": 1, "prefs": {"A": 3, "B": 3.0}})"), "s.json");
  // std::get throws when the variant holds another type, so these lines check the stored type as
  // well as the value: 3 must stay an int and 3.0 a float, though the two are equal as numbers.
  EXPECT_EQ(std::get<int>(scenario.prefs.at("A")), 3);
  EXPECT_EQ(std::get<float>(scenario.prefs.at("B")), 3.0f);
}

}  // namespace
}  // namespace catpack::test
