#include <gtest/gtest.h>

#include <cmath>

#include "TraceRun.h"

namespace catpack::test {
namespace {

using nlohmann::json;

// A run on a forced part with the given watches read after every frame and the optional trace kinds asked
// for.
json WatchedRun(const char* part, double until, json watch, json trace = json::array()) {
  json scenario = ForcedPartRun(part);
  scenario["until"] = until;
  scenario["every"] = "frame";
  scenario["watch"] = std::move(watch);
  scenario["trace"] = std::move(trace);
  return scenario;
}

// The state lines by frame: states[f] holds the values read after frame f (null where there is none).
std::vector<json> StatesByFrame(const std::vector<json>& lines) {
  std::vector<json> states;
  for (auto& line : lines) {
    if (line["kind"] != "state") continue;
    const auto frame = line["frame"].get<std::size_t>();
    if (states.size() <= frame) states.resize(frame + 1);
    states[frame] = line["values"];
  }
  return states;
}

float Distance(const json& a, const json& b) {
  float sum = 0;
  for (int i = 0; i < 3; ++i) sum += std::pow(a[i].get<float>() - b[i].get<float>(), 2.0f);
  return std::sqrt(sum);
}

TEST(Watch, EveryFrameOrAPeriodOfAFrameOrLessGivesOneStateLinePerFrame) {
  for (json every : {json("frame"), json(1.0 / 60), json(0.0166667), json(0.0167), json(1e-9)}) {
    SCOPED_TRACE(every.dump());
    const auto lines = Trace({{"until", 0.5}, {"every", every}, {"watch", {"World.timeScale"}}});
    std::vector<long> frames;
    for (auto& line : lines)
      if (line["kind"] == "state") frames.push_back(line["frame"]);
    ASSERT_EQ(frames.size(), 30u);
    for (std::size_t i = 0; i < frames.size(); ++i) EXPECT_EQ(frames[i], long(i) + 1);
  }
}

// The warning sign is placed once the lead comes within 45 units of the hazard, at x 15 and the height of
// the object that watches the hazard; within 35 units that object closes in at 7 units a second on top of
// its part's scrolling, and not before. The part's bomb is moved out of reach and its ground spans the hole,
// so the lead lives to meet the drone.
TEST(Watch, TheWarningSignAndTheChargeFollowTheLeadsDistanceToTheDrone) {
  json scenario =
      WatchedRun("LevelPart_Medium_1", 7,
                 {"Player.position", "DroneGroup_1/Drone.position", "DroneGroup_1.position",
                  "LevelPart_Medium_1/EndPosition.position", "PlayerManager:PlayerManager.cloneList"},
                 {"spawn"});
  scenario["set"].push_back(
      {{"object", "Bomb_1"}, {"component", "CircleCollider"}, {"field", "offset"}, {"value", {0, 100}}});
  scenario["set"].push_back(
      {{"object", "Ground_1"}, {"component", "BoxCollider"}, {"field", "size"}, {"value", {80, 4}}});
  const auto lines = Trace(scenario);
  const auto states = StatesByFrame(lines);
  const auto sign = Find(lines, {{"kind", "spawn"}, {"template", "WarningSign"}});
  ASSERT_LT(sign, lines.size());
  const auto frame = lines[sign]["frame"].get<std::size_t>();
  EXPECT_EQ(lines[sign]["position"], json::array({15, -2.5, 0}));
  const auto distanceAt = [&](std::size_t f) {
    return Distance(states.at(f)["Player.position"], states.at(f)["DroneGroup_1/Drone.position"]);
  };
  EXPECT_LT(distanceAt(frame), 45.0f);
  EXPECT_GE(distanceAt(frame - 2), 45.0f);

  int still = 0, charging = 0;
  for (std::size_t f = 2; f < states.size(); ++f) {
    const json& now = states[f];
    const json& before = states[f - 1];
    if (now["DroneGroup_1/Drone.position"].is_null() || now["Player.position"].is_null() ||
        now["PlayerManager:PlayerManager.cloneList"] == 0 || before["Player.position"].is_null())
      continue;
    const auto offset = [](const json& s) {
      return s["DroneGroup_1.position"][0].get<float>() -
             s["LevelPart_Medium_1/EndPosition.position"][0].get<float>();
    };
    const float moved = offset(now) - offset(before);
    // A unit of slack either side: the frame's own scrolling may come before or after the check.
    if (distanceAt(f - 1) > 36) {
      EXPECT_NEAR(moved, 0.0f, 1e-3) << "frame " << f;
      ++still;
    }
    if (distanceAt(f - 1) < 34) {
      EXPECT_NEAR(moved, -7.0f / 60, 1e-3) << "frame " << f;
      ++charging;
    }
  }
  EXPECT_GT(still, 10);
  EXPECT_GT(charging, 5);
}

// Each parallax layer moves left by the background speed over its depth, and stands at z 0.
TEST(Watch, ParallaxLayersScrollAtTheBackgroundSpeedOverTheirDepth) {
  const char* layers[] = {"Clouds_A", "FarSkyline_A"};
  json watch = {"GameSettings::bgSpeed"};
  for (auto* layer : layers) {
    watch.push_back(std::string(layer) + ".position");
    watch.push_back(std::string(layer) + ":ParallaxBG.depth");
  }
  const auto states = StatesByFrame(Trace(WatchedRun("LevelPart_Easy_1", 1, watch)));
  for (auto* layer : layers) {
    SCOPED_TRACE(layer);
    const std::string position = std::string(layer) + ".position";
    int checked = 0;
    for (std::size_t f = 2; f < states.size(); ++f) {
      const float step = states[f][position][0].get<float>() - states[f - 1][position][0].get<float>();
      if (step > 0) continue;  // wrapped back to the right
      const float speed = states[f]["GameSettings::bgSpeed"].get<float>() /
                          states[f][std::string(layer) + ":ParallaxBG.depth"].get<float>();
      EXPECT_NEAR(step, -speed / 60, 1e-4) << "frame " << f;
      EXPECT_EQ(states[f][position][2], 0);
      ++checked;
    }
    EXPECT_GT(checked, 50);
  }
}

// A cat that drops below y -12 leaves the pack in the frame it does: read after physics, the lead is above
// the limit in the frame before and below it in the frame the pack loses it.
TEST(Watch, TheLeadFallingIntoAHoleIsLostInTheFrameItPassesTheLimit) {
  const auto lines = Trace(WatchedRun(
      "LevelPart_Hard_4", 8,
      {"Player.position@physics", "Player.position", "PlayerManager:PlayerManager.cloneList"}, {"spawn"}));
  const auto states = StatesByFrame(lines);
  std::size_t lost = 0;
  for (std::size_t f = 2; f < states.size() && !lost; ++f)
    if (states[f]["PlayerManager:PlayerManager.cloneList"] == 0) lost = f;
  ASSERT_GT(lost, 0u);
  EXPECT_LT(states[lost]["Player.position@physics"][1].get<float>(), -12.0f);
  EXPECT_GE(states[lost - 1]["Player.position@physics"][1].get<float>(), -12.0f);
  EXPECT_TRUE(states[lost]["Player.position"].is_null());  // destroyed by the frame's end
  // Every part the generator placed was the forced one.
  for (std::size_t at = Find(lines, {{"kind", "spawn"}}); at < lines.size();
       at = Find(lines, {{"kind", "spawn"}}, at + 1)) {
    if (lines[at]["template"].get<std::string>().starts_with("LevelPart_")) {
      EXPECT_EQ(lines[at]["template"], "LevelPart_Hard_4");
    }
  }
}

// "[*]" reads every live object of a name, "[n]" one of them; inspected state is readable though no editor
// value.
TEST(Watch, InstancesByIndexAndAllOfThemAndInspectedState) {
  const auto states = StatesByFrame(Trace(WatchedRun(
      "LevelPart_Hard_4", 6,
      {"LevelPart_Hard_4[*].position", "LevelPart_Hard_4[1].position", "LevelPart_Hard_4[2].position",
       "LevelGenerator:LevelGenerator.levelPartsSpawned", "Player:PlayerController.currentState"})));
  const json& last = states.back();
  const auto parts = last["LevelPart_Hard_4[*].position"];
  ASSERT_EQ(parts.size(), 2u);
  EXPECT_EQ(last["LevelPart_Hard_4[1].position"], parts[1]);
  EXPECT_TRUE(last["LevelPart_Hard_4[2].position"].is_null());
  EXPECT_EQ(last["LevelGenerator:LevelGenerator.levelPartsSpawned"], 2);
  EXPECT_EQ(states[20]["Player:PlayerController.currentState"], "Appear");  // the first half second
  EXPECT_EQ(states[60]["Player:PlayerController.currentState"], "run");
}

// A name alone finds the first active object, so an inactive panel is watched by index. The revive panel
// comes one second after the last cat is lost, and with it the global audio pause.
TEST(Watch, TheRevivePanelComesASecondAfterThePackIsEmptyWithTheAudioPaused) {
  const auto states =
      StatesByFrame(Trace(WatchedRun("LevelPart_Hard_4", 8,
                                     {"PlayerManager:PlayerManager.cloneList", "RevivePanel[0].active",
                                      "RevivePanel.active", "Audio.paused"})));
  std::size_t empty = 0, shown = 0;
  for (std::size_t f = 1; f < states.size(); ++f) {
    if (!empty && states[f]["PlayerManager:PlayerManager.cloneList"] == 0) empty = f;
    if (!shown && states[f]["RevivePanel[0].active"] == true) shown = f;
    if (!shown) {
      EXPECT_EQ(states[f]["Audio.paused"], false) << "frame " << f;
      EXPECT_TRUE(states[f]["RevivePanel.active"].is_null()) << "frame " << f;
    }
  }
  ASSERT_GT(empty, 0u);
  ASSERT_GT(shown, empty);
  EXPECT_NEAR(double(shown - empty), 60.0, 1.0);
  EXPECT_EQ(states[shown]["Audio.paused"], true);
  EXPECT_EQ(states[shown]["RevivePanel.active"], true);
}

// A cat killed by a bomb grows to scale 1.5 while it floats away.
TEST(Watch, ACatKilledByABombGrowsToOneAndAHalf) {
  const auto states = StatesByFrame(
      Trace(WatchedRun("LevelPart_Easy_5", 8, {"Player:PlayerController.isDead", "Player.scale"})));
  std::size_t died = 0;
  for (std::size_t f = 1; f < states.size() && !died; ++f)
    if (states[f]["Player:PlayerController.isDead"] == true) died = f;
  ASSERT_GT(died, 0u);
  EXPECT_EQ(states[died - 1]["Player.scale"], json::array({1, 1, 1}));
  EXPECT_EQ(states.at(died + 50)["Player.scale"], json::array({1.5, 1.5, 1}));  // 0.71 s at speed 1
}

// Read after physics and after the frame callbacks, a cat pushed back behind its place runs forward in its
// frame callback by its speed of 3 units a second.
TEST(Watch, APushedBackLeadRunsForwardInItsFrameCallback) {
  const auto states = StatesByFrame(Trace(WatchedRun("LevelPart_Hard_4", 6,
                                                     {"Player.position@physics", "Player.position@callbacks",
                                                      "Player.position", "Player:PlayerController.isDead"})));
  int checked = 0;
  for (std::size_t f = 1; f < states.size(); ++f) {
    const json& physics = states[f]["Player.position@physics"];
    // Not a lead that died, nor one the pack lost this frame (a destroyed object gets no more callbacks).
    if (physics.is_null() || states[f]["Player.position"].is_null() ||
        states[f]["Player:PlayerController.isDead"] == true)
      continue;
    const float x = physics[0].get<float>();
    const float ran = states[f]["Player.position@callbacks"][0].get<float>() - x;
    if (x < -8.1f) {
      EXPECT_NEAR(ran, 3.0f / 60, 1e-4) << "frame " << f;
      ++checked;
    } else if (x >= -8) {
      EXPECT_EQ(ran, 0) << "frame " << f;
    }
  }
  EXPECT_GT(checked, 3);
}

// Each background decoration is made at the spawner's place, turned as the spawner is.
TEST(Watch, DecorationsAreMadeAtTheSpawnersPlaceAndTurn) {
  const auto lines = Trace(WatchedRun(
      "LevelPart_Easy_1", 0.1,
      {"BG_SpawnAssets.position", "BG_SpawnAssets.rotation", "BG_Hydrant[0].rotation"}, {"spawn"}));
  const auto spawn = Find(lines, {{"kind", "spawn"}, {"template", "BG_Hydrant"}});
  const auto state = Find(lines, {{"kind", "state"}});
  ASSERT_LT(spawn, lines.size());
  ASSERT_LT(state, lines.size());
  const json& values = lines[state]["values"];
  EXPECT_EQ(lines[spawn]["position"], values["BG_SpawnAssets.position"]);
  EXPECT_EQ(values["BG_Hydrant[0].rotation"], values["BG_SpawnAssets.rotation"]);
}

}  // namespace
}  // namespace catpack::test
