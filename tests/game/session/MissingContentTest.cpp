/*
 * Each case takes one piece out of the run scene, plays that scene past the end of its run and
 * looks for one error line in the log. WriteScene puts the changed text into run.json and StartRun
 * then loads it into a new harness, so the file has to be written first.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "game/session/RunFixture.h"

namespace catpack::testing {
namespace {

// A run scene with one piece missing still runs to its end, and the log names what is missing.
class MissingContentTest : public RunFixture {
 protected:
  // Starts from kRunFixture on each call, so no change carries over into the next case. Only the
  // first match is replaced; a text that is not found fails the test and leaves run.json as it
  // was.
  void WriteScene(const std::string& from, const std::string& to) const {
    std::string scene = kRunFixture;
    const std::size_t at = scene.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    scene.replace(at, from.size(), to);
    std::ofstream(root / "scenes" / "run.json") << scene;
  }
  bool LoggedError(const std::string& text) const {
    for (const auto& [level, line] : game->log)
      if (level == cp::LogLevel::Error && line.find(text) != std::string::npos) return true;
    return false;
  }
};

TEST_F(MissingContentTest, RunGoesOnAndTheLogNamesWhatIsMissing) {
  struct Case {
    const char* from;
    const char* to;
    const char* error;
  };
  // The replacements keep the JSON valid: reviveBtn goes with the comma after it, countdownCircle,
  // the last key, with the comma before it. Two cases share one scene because it must log two
  // errors, RigidBody and feetPos.
  const Case cases[] = {
      {R"("name": "PlayerManager")", R"("name": "Pack")",
       R"(GameSettings: the scene has no object "PlayerManager")"},
      {R"("name": "DistanceText")", R"("name": "Distance")", R"(the scene has no object "DistanceText")"},
      {R"({"template": "Cat_Ginger", "name": "Player", "position": [-8, -2.55]})",
       R"({"name": "Player", "position": [-8, -2.55]})",
       R"(PlayerManager: the scene has no object "Player")"},
      {R"({"template": "Cat_Ginger", "name": "Player", "position": [-8, -2.55]})",
       R"({"name": "Player", "position": [-8, -2.55], "components": [{"type": "PlayerController"}]})",
       "Player/PlayerController: a RigidBody on the cat is missing"},
      {R"({"template": "Cat_Ginger", "name": "Player", "position": [-8, -2.55]})",
       R"({"name": "Player", "position": [-8, -2.55], "components": [{"type": "PlayerController"}]})",
       "Player/PlayerController: feetPos is missing"},
      {R"("reviveBtn": "Panels/ReviveButton", )", "", "GameSettings/GameSettings.reviveBtn: not set"},
      {R"(, "countdownCircle": "Panels/Countdown")", "",
       "GameSettings/GameSettings.countdownCircle: not set"},
      {R"("shadow": "Shadow", )", "", "PlayerManager/PlayerManager.shadow: not set"},
      {R"("catTemplates": ["Cat_Ginger", "Cat_Grey", "Cat_Black", "Cat_White", "Cat_Siamese"])",
       R"("catTemplates": [])", "catTemplates is empty"},
  };
  for (const Case& c : cases) {
    WriteScene(c.from, c.to);
    StartRun();
    SCOPED_TRACE(c.error);
    if (auto* pack = game->Get<PlayerManager>("PlayerManager")) pack->StartRoutine(pack->SpawnOneCat());
    game->Tap();
    game->Seconds(1);
    // This is the fixture's pack, not the local one above. It is null when PlayerManager was
    // renamed, and DropEveryCat would dereference it.
    if (pack) DropEveryCat();
    game->Seconds(8);  // the countdown runs out and the game-over panel follows
    EXPECT_TRUE(LoggedError(c.error));
  }
}

}  // namespace
}  // namespace catpack::testing
