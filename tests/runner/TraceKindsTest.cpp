#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "TraceRun.h"

namespace catpack::test {
namespace {

using nlohmann::json;

const json kOptionalKinds = {"touch", "anim", "trigger", "timescale", "app_pause", "spawn", "destroy"};

json WithTrace(json scenario) {
  scenario["trace"] = kOptionalKinds;
  return scenario;
}

// The first tutorial stop freezes the game until a tap (its hints get their end triggers).
json TutorialStop() {
  return {
      {"start_scene", 1}, {"until", 13}, {"steps", {{{"at", 12}, {"tap", true}, {"x", 300}, {"y", 700}}}}};
}

// The lead falls into the forced part's first hole; the revive shows a rewarded video, during which the app
// is paused, and a new lead drops in.
json ReviveAfterAFall() {
  json scenario = ForcedPartRun("LevelPart_Hard_4");
  scenario["steps"] = {{{"at", 7}, {"click", "ReviveButton"}}};
  scenario["until"] = 10;
  return scenario;
}

// Asking for the optional kinds adds their lines and changes nothing else, byte for byte.
TEST(TraceKinds, AskedForKindsOnlyAddLines) {
  for (const json& scenario : {TutorialStop(), ReviveAfterAFall()}) {
    std::istringstream traced(TraceText(WithTrace(scenario)));
    std::string kept;
    for (std::string line; std::getline(traced, line);) {
      const auto kind = json::parse(line)["kind"];
      if (std::find(kOptionalKinds.begin(), kOptionalKinds.end(), kind) == kOptionalKinds.end())
        kept += line + "\n";
    }
    EXPECT_EQ(kept, TraceText(scenario));
  }
}

TEST(TraceKinds, TheTutorialStopFreezesTimeUntilTheTapEndsItsHints) {
  const auto lines = Trace(WithTrace(TutorialStop()));
  ExpectInOrder(lines, {{{"kind", "timescale"}, {"value", 0}},
                        {{"kind", "touch"}, {"finger", 0}, {"phase", "began"}, {"x", 300}, {"y", 700}},
                        {{"kind", "trigger"}, {"object", "TapHint"}, {"trigger", "Tapend"}},
                        {{"kind", "timescale"}, {"value", 1}},
                        {{"kind", "touch"}, {"finger", 0}, {"phase", "ended"}},
                        {{"kind", "anim"}, {"object", "Player"}, {"animation", "Jump_Up"}, {"loop", false}}});
}

TEST(TraceKinds, TheReviveVideoPausesTheAppAndANewLeadIsSpawned) {
  const auto lines = Trace(WithTrace(ReviveAfterAFall()));
  ExpectInOrder(lines, {{{"kind", "spawn"}, {"template", "LevelPart_Hard_4"}},
                        {{"kind", "destroy"}, {"name", "Player"}},
                        {{"kind", "click"}, {"name", "ReviveButton"}, {"pressed", true}},
                        {{"kind", "app_pause"}, {"paused", true}},
                        {{"kind", "app_pause"}, {"paused", false}}});
  const auto revived = Find(lines, {{"kind", "spawn"}, {"position", {-6, 2.5, 0}}});
  ASSERT_LT(revived, lines.size());
  EXPECT_TRUE(lines[revived]["template"].get<std::string>().starts_with("Cat_"));
}

// A finger other than the first plays the touch; a cancelled touch ends a held jump like a lift does.
TEST(Steps, ACancelledTouchEndsTheHeldJump) {
  const auto lines =
      Trace({{"start_scene", 1},
             {"prefs", {{"IgnoreTutorialLevel", 1}}},
             {"steps",
              {{{"at", 1}, {"touch", "down"}, {"x", 500}, {"y", 500}, {"finger", 3}},
               {{"at", 1.05}, {"touch", "cancel"}, {"finger", 3}}}},
             {"until", 1.5},
             {"every", "frame"},
             {"trace", {"touch"}},
             {"watch", {"Player:PlayerController.isJumping", "Player:PlayerController.jumpTimeCounter"}}});
  const auto began = Find(lines, {{"kind", "touch"}, {"finger", 3}, {"phase", "began"}});
  const auto cancelled = Find(lines, {{"kind", "touch"}, {"finger", 3}, {"phase", "cancelled"}});
  ASSERT_LT(cancelled, lines.size());
  const long down = lines[began]["frame"], up = lines[cancelled]["frame"];
  ASSERT_EQ(up, down + 3);
  float counter = 0;
  for (auto& line : lines) {
    if (line["kind"] != "state") continue;
    const long frame = line["frame"];
    const auto& values = line["values"];
    if (frame < down) {
      EXPECT_EQ(values["Player:PlayerController.isJumping"], false);
    }
    if (frame >= down && frame < up) {
      EXPECT_EQ(values["Player:PlayerController.isJumping"], true) << "frame " << frame;
      if (frame > down) {
        EXPECT_LT(values["Player:PlayerController.jumpTimeCounter"].get<float>(), counter);
      }
    }
    if (frame >= up) {
      EXPECT_EQ(values["Player:PlayerController.isJumping"], false) << "frame " << frame;
    }
    // The cancel frame still uses up its hold time, then the hold stops.
    if (frame > up) {
      EXPECT_EQ(values["Player:PlayerController.jumpTimeCounter"].get<float>(), counter);
    }
    if (frame <= up) counter = values["Player:PlayerController.jumpTimeCounter"];
  }
}

}  // namespace
}  // namespace catpack::test
