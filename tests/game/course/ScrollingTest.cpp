#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "CourseWorld.h"
#include "game/course/Asset.h"
#include "game/course/DeadTrigger.h"
#include "game/course/Ground.h"
#include "game/course/Obstacle.h"
#include "game/course/ParallaxBG.h"
#include "game/course/Railing.h"
#include "game/course/SpawnAssets.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Text.h"

namespace catpack {
namespace {

using ScrollingTest = testing::CourseWorld;

// A course piece exactly at its removal point stays; the first frame that ends left of it removes it.
TEST_F(ScrollingTest, PiecesAreRemovedOnlyOnceLeftOfTheirLimit) {
  GameSettings& hub = Hub();
  struct Case {
    const char* kind;
    float limit;
    std::function<void(cp::Object&)> add;
    std::function<void(float)> speed;  // units per second for this kind
  };
  const Case cases[] = {
      {"Ground", -130, [](cp::Object& o) { o.Add<Ground>(); }, [&](float v) { hub.currentSpeed = v; }},
      {"DeadTrigger", -150, [](cp::Object& o) { o.Add<DeadTrigger>(); },
       [&](float v) { hub.currentSpeed = v; }},
      {"Asset", -35, [](cp::Object& o) { o.Add<Asset>(); }, [](float v) { GameSettings::bgSpeed = v; }},
  };
  for (const Case& c : cases) {
    cp::Object& piece = World().NewObject(c.kind);
    piece.SetPosition({c.limit, 2, 0});
    c.add(piece);
    const cp::Ref<cp::Object> handle = piece.Handle();
    c.speed(0);
    game->Frames(3);
    EXPECT_TRUE(handle.Alive()) << c.kind << " at its limit stays";
    c.speed(0.6f);  // 0.01 units in a frame
    game->Frames(1);
    EXPECT_FALSE(handle.Alive()) << c.kind << " just left of its limit is removed";
  }
}

// Course pieces follow the run speed, background layers the background speed over their depth.
TEST_F(ScrollingTest, SpeedsOfPiecesAndLayers) {
  GameSettings& hub = Hub();
  hub.currentSpeed = 12;
  GameSettings::bgSpeed = 10;
  cp::Object& ground = World().NewObject("Part");
  ground.Add<Ground>();
  cp::Object& layer = World().BuildObject("Layer");
  auto& parallax = layer.Add<ParallaxBG>();
  parallax.depth = 2;
  parallax.posXToDestroy = -1000;
  World().Adopt(layer);
  game->Frames(60);
  EXPECT_NEAR(ground.Position().x, -12, 1e-3);
  EXPECT_NEAR(layer.Position().x, -5, 1e-3) << "depth 2 moves at half the background speed";
}

// A layer left of posXToDestroy jumps to posXToSpawn exactly, and its z is forced to 0 from the first frame.
TEST_F(ScrollingTest, ParallaxWrapsAndKeepsZAtZero) {
  GameSettings::bgSpeed = 6;  // 0.1 units a frame at depth 1
  cp::Object& layer = World().BuildObject("Layer");
  auto& parallax = layer.Add<ParallaxBG>();
  parallax.posXToDestroy = -20;
  parallax.posXToSpawn = 20;
  layer.SetLocalPosition({-19.85f, 3, 4});
  World().Adopt(layer);
  game->Frames(1);
  EXPECT_NEAR(layer.Position().x, -19.95f, 1e-4);
  EXPECT_EQ(layer.Position().z, 0) << "authored z is dropped on the first frame";
  game->Frames(1);
  EXPECT_EQ(layer.Position(), cp::Vec3(20, 3, 0)) << "no overshoot carried over";
}

// A railing authored at y 1 rides between 1 and 9 on the game clock: at 9 at 4 s, back at 1 at 8 s, with
// x left to its part.
TEST_F(ScrollingTest, RailingPingPongsOnGameTime) {
  cp::Object& part = World().NewObject("Part");
  cp::Object& railing = World().BuildObject("Railing", &part);
  railing.SetLocalPosition({3, 1, 2});
  railing.Add<Railing>();
  World().Adopt(railing);
  const auto runUntil = [&](double seconds) {
    while (World().clock.gameTime < seconds - 1e-6) game->Frames(1);
  };
  runUntil(2);
  EXPECT_NEAR(railing.Position().y, 1 + Railing::PingPong(2 * World().clock.gameTime, 8), 1e-4);
  EXPECT_NEAR(railing.Position().y, 5, 0.05);
  runUntil(4);
  EXPECT_NEAR(railing.Position().y, 9, 1e-3);
  part.Translate({-7, 0, 0});
  runUntil(8);
  EXPECT_NEAR(railing.Position().y, 1, 1e-3);
  EXPECT_EQ(railing.Position().x, -4) << "x follows the part";
  EXPECT_EQ(railing.Position().z, 0);
}

TEST(RailingTest, PingPongRisesFallsAndRepeats) {
  struct Case {
    double value, expected;
  };
  for (const Case& c :
       {Case{0, 0}, Case{3, 3}, Case{8, 8}, Case{11, 5}, Case{16, 0}, Case{20, 4}, Case{24, 8}})
    EXPECT_DOUBLE_EQ(Railing::PingPong(c.value, 8), c.expected) << c.value;
}

// Two decorations that meet the "Spawn" marker close together schedule two spawns, each 3-6 s later.
TEST_F(ScrollingTest, TwoDecorationsAtTheMarkerScheduleTwoSpawns) {
  WriteTemplate("Deco", R"({"root": {"name": "Deco", "layer": 7, "components": [
    {"type": "Asset", "depth": 1}, {"type": "BoxCollider", "size": [0.5, 0.5], "isTrigger": true}]}})");
  GameSettings::bgSpeed = 3;
  cp::Object& marker = World().NewObject("SpawnMarker");
  marker.tag = "Spawn";
  marker.layer = 7;
  marker.SetPosition({0, 0, 0});
  marker.Add<cp::BoxCollider>().size = {0.5f, 30};
  marker.Get<cp::BoxCollider>()->isTrigger = true;
  // The spawner stands far above the marker, so what it spawns never meets it.
  cp::Object& spawner = World().BuildObject("BG_SpawnAssets");
  spawner.SetLocalPosition({5, 50, 0});
  spawner.Add<SpawnAssets>().listAssets = {&game->content.GetTemplate("Deco")};
  World().Adopt(spawner);
  const auto spawned = [&] {
    int count = 0;
    for (auto& object : World().Objects())
      if (object->name == "Deco" && !object->Destroying() && object->Position().y > 40) ++count;
    return count;
  };
  EXPECT_EQ(spawned(), 1) << "one at creation";
  const cp::Template& deco = game->content.GetTemplate("Deco");
  World().Instantiate(deco, {1, 0, 0});
  World().Instantiate(deco, {1.6f, 0, 0});
  game->Seconds(2.9f);
  EXPECT_EQ(spawned(), 1) << "no spawn before 3 s";
  game->Seconds(3.4f);
  EXPECT_EQ(spawned(), 3) << "both passages gave a spawn";
  game->Seconds(4);
  EXPECT_EQ(spawned(), 3) << "and no more";
}

// The hit label shows the cat-box counter after each physics step.
TEST_F(ScrollingTest, ObstacleShowsTheCatboxCounter) {
  GameSettings& hub = Hub();
  cp::Object& label = World().BuildObject("HitText");
  label.Add<cp::Text>();
  World().Adopt(label);
  World().NewObject("Catbox").Add<Obstacle>();
  hub.numberOfCatboxHit = 7;
  game->Frames(1);
  EXPECT_EQ(label.Get<cp::Text>()->text, "7");
}

}  // namespace
}  // namespace catpack
