#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "game/session/GameSettings.h"
#include "runner/GameHarness.h"

namespace catpack::testing {

// The headless game on a temporary asset root with an empty home scene; tests write fixture templates and
// build their objects by hand in the loaded scene.
class CourseWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    root = std::filesystem::temp_directory_path() /
           ("catpack_course_" + std::string(test->test_suite_name()) + "_" + test->name());
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "scenes");
    std::filesystem::create_directories(root / "templates");
    std::ofstream(root / "scenes" / "home.json") << R"({"objects": []})";
    GameHarness::Options options;
    options.assets = root;
    game = std::make_unique<GameHarness>(options);
    game->Start(0);
    GameSettings::bgSpeed = 10;
  }
  void TearDown() override {
    game.reset();
    std::filesystem::remove_all(root);
  }

  void WriteTemplate(const std::string& name, const std::string& json) const {
    std::ofstream(root / "templates" / (name + ".json")) << json;
  }
  cp::World& World() const { return game->world; }

  // The run's hub, with its own callbacks off: tests set the speeds themselves.
  GameSettings& Hub() {
    cp::Object& object = World().BuildObject("GameSettings");
    auto& settings = object.Add<GameSettings>();
    settings.SetEnabled(false);
    World().Adopt(object);
    return settings;
  }

  std::filesystem::path root;
  std::unique_ptr<GameHarness> game;
};

}  // namespace catpack::testing
