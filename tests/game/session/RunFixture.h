#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "game/FreshStatics.h"
#include "game/audio/BGMManager.h"
#include "game/player/PlayerComponents.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerManager.h"
#include "game/session/GameSettings.h"
#include "game/session/SessionComponents.h"
#include "runner/GameHarness.h"

namespace catpack::testing {

// A small run scene on the shipped cats and audio managers: the hub, the pack, the lead on a long flat
// floor whose top is at y = -4, a revive button and countdown slider, and the four counters.
inline const char* kRunFixture = R"({"objects": [
  {"name": "GameSettings", "components": [{"type": "GameSettings", "minSpeed": 10, "maxSpeed": 13,
    "speedMultiplier": 0.02, "reviveBtn": "Panels/ReviveButton", "revivePanel": "Panels",
    "gameoverPanel": "Gameover", "pausePanel": "Pause", "countdownCircle": "Panels/Countdown"}]},
  {"name": "PlayerManager", "components": [{"type": "PlayerManager", "shadow": "Shadow", "delayTimeToSpawn": 0.5,
    "catTemplates": ["Cat_Ginger", "Cat_Grey", "Cat_Black", "Cat_White", "Cat_Siamese"]}]},
  {"template": "Cat_Ginger", "name": "Player", "position": [-8, -2.55]},
  {"name": "Shadow", "position": [-8, -4]},
  {"name": "Floor", "layer": 1, "position": [0, -5], "components": [{"type": "BoxCollider", "size": [200, 2]}]},
  {"name": "Hud", "components": [{"type": "Canvas"}], "children": [
    {"name": "DistanceText", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
    {"name": "NumberOfCatsText", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
    {"name": "CoinText", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
    {"name": "FishText", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]},
  {"name": "Panels", "components": [{"type": "Canvas"}, {"type": "RectTransform"}], "children": [
    {"name": "ReviveButton", "components": [{"type": "RectTransform"}, {"type": "Button"}]},
    {"name": "Countdown", "components": [{"type": "RectTransform"}, {"type": "Slider"}]}]},
  {"name": "Gameover", "components": [{"type": "RectTransform"}]},
  {"name": "Pause", "components": [{"type": "RectTransform"}]},
  {"template": "AudioManagers"}
]})";

// An asset root of the shipped templates and skeletons with the fixture as scene 1 ("run"); home is empty.
class RunFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterPlayerComponents();
    RegisterSessionComponents();
    ResetProcessStatics();
    const std::filesystem::path shipped = CATPACK_SOURCE_DIR "/assets";
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    root = std::filesystem::temp_directory_path() /
           ("catpack_run_" + std::string(test->test_suite_name()) + "_" + test->name());
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "scenes");
    for (const char* folder : {"templates", "skeletons", "resources", "config"})
      std::filesystem::create_directory_symlink(shipped / folder, root / folder);
    std::ofstream(root / "scenes" / "home.json") << R"({"objects": []})";
    std::ofstream(root / "scenes" / "run.json") << Scene();
  }
  void TearDown() override {
    game.reset();
    std::filesystem::remove_all(root);
  }
  virtual std::string Scene() const { return kRunFixture; }

  // Loads the run scene and lets the lead settle on the floor, with jumps allowed.
  void StartRun(cp::HeadlessOptions services = {}) {
    GameHarness::Options options;
    options.assets = root;
    options.services = services;
    game = std::make_unique<GameHarness>(options);
    for (const char* clip : {"music", "button", "bomb", "coin", "catDie", "catRescue"})
      game->platform.clips.Add({clip, 1});
    game->Start(1);
    GameSettings::isTutorialPlay = true;
    settings = game->Get<GameSettings>("GameSettings");
    pack = game->Get<PlayerManager>("PlayerManager");
    game->Seconds(1);
  }
  PlayerController& Lead() const { return *pack->cloneList.front()->Get<PlayerController>(); }
  PlayerController& CatAt(std::size_t index) const {
    return *pack->cloneList.at(index)->Get<PlayerController>();
  }
  // Every cat of the pack drops out of the world: the pack is empty after the next frame.
  void DropEveryCat() {
    for (cp::Object* cat : pack->cloneList) cat->SetPosition({-8, -13});
  }

  std::filesystem::path root;
  std::unique_ptr<GameHarness> game;
  GameSettings* settings = nullptr;
  PlayerManager* pack = nullptr;
};

}  // namespace catpack::testing
