/*
 * Builds a small content folder with one scene, a floor and a box above it, and runs it through
 * the harness for three seconds to see that loading, physics and clicks by name work together.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "runner/GameHarness.h"

namespace catpack {
namespace {

// The harness wires the real platform kinds: a body from content falls under gravity onto a collider.
TEST(GameHarnessTest, LoadsAScenePlaysFramesAndShutsDownCleanly) {
  const auto root = std::filesystem::temp_directory_path() / "catpack_harness_test";
  std::filesystem::create_directories(root / "scenes");
  std::ofstream(root / "scenes" / "home.json") << R"({"objects": [
    {"name": "Floor", "layer": 1, "position": [0, -4], "components": [{"type": "BoxCollider", "size": [40, 1]}]},
    {"name": "Box", "position": [0, 2], "components": [{"type": "RigidBody"}, {"type": "BoxCollider", "size": [1, 1]}]}
  ]})";
  GameHarness::Options options;
  options.assets = root;
  GameHarness game(options);
  game.Start(0);
  ASSERT_NE(game.Find("Box"), nullptr);
  game.Seconds(3);
  // The floor's top is at -4 + 0.5 = -3.5, and the box is 1 high, so its centre settles at -3.
  EXPECT_NEAR(game.Find("Box")->Position().y, -3.0f, 0.1f) << "rests on the floor";
  EXPECT_FALSE(game.Click("Nothing"));
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace catpack
