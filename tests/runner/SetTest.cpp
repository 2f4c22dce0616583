/*
 * Replaces one of the generator's lists through the scenario's "set" member, plays a short run and
 * reads the spawn lines of its trace to see that the new list was used.
 */
#include <gtest/gtest.h>

#include "TraceRun.h"

namespace catpack::test {
namespace {

using nlohmann::json;

// A difficulty pool set from the scenario is the one the generator draws from.
TEST(Set, APoolSetByTheScenarioIsTheOneTheGeneratorDrawsFrom) {
  // Only two templates fill the four entries, so a part drawn from elsewhere stands out.
  const json pool = {"LevelPart_Easy_2", "LevelPart_Easy_5", "LevelPart_Easy_2", "LevelPart_Easy_5"};
  const auto lines = Trace({{"start_scene", 1},
                            {"prefs", {{"IgnoreTutorialLevel", 1}}},
                            {"set",
                             {{{"object", "LevelGenerator"},
                               {"component", "LevelGenerator"},
                               {"field", "levelPartEasyList"},
                               {"value", pool}}}},
                            {"steps", {{{"at", 2.5}, {"tap", true}}, {{"at", 4}, {"tap", true}}}},
                            {"until", 8},
                            {"trace", {"spawn"}},
                            {"watch", {"LevelGenerator:LevelGenerator.levelPartEasyList"}}});
  int parts = 0;
  for (auto& line : lines) {
    // The kind is tested first because lines of other kinds may have no template to read.
    if (line["kind"] != "spawn" || !line["template"].get<std::string>().starts_with("LevelPart_")) continue;
    EXPECT_TRUE(line["template"] == "LevelPart_Easy_2" || line["template"] == "LevelPart_Easy_5")
        << line.dump();
    ++parts;
  }
  // Without this count a run that placed no parts would pass.
  EXPECT_GE(parts, 2);
}

}  // namespace
}  // namespace catpack::test
