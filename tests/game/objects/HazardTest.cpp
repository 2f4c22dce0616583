/*
 * Puts drones, scooters and bombs from the game's templates into the fixture's small scene and
 * checks how they sound, explode and get removed. A hazard is moved by hand, frames are stepped so
 * that it can react, and then its state, the recorded audio calls and a handle to it are read. The
 * handle turns empty once the object is gone, which is how a removal is seen. The audio record
 * runs on through a whole test, so expected sounds are totals since its start.
 */
#include <gtest/gtest.h>

#include "game/objects/Bomb.h"
#include "game/objects/Drone.h"
#include "game/objects/ObjectsFixture.h"
#include "game/objects/Scooter.h"
#include "platform/input/Screen.h"

namespace catpack {
namespace {

using HazardTest = ObjectsFixture;

// Converts through the main camera, so the result fits the view at the moment of the call; the
// camera must already exist, as it is dereferenced unchecked. Only x is kept, and y and z are 0.
cp::Vec3 AtPixel(const cp::World& world, float pixelX) {
  const cp::Camera& camera = *cp::Camera::Main(world);
  return {camera.ScreenToWorld({pixelX, cp::Screen::kHeight / 2}).x, 0, 0};
}

TEST_F(HazardTest, DroneThatEntersWithEffectsOffStaysSilentForItsWholeLife) {
  cp::Object& drone = Place("Drone", {30, 0, 0});
  sfx->sfxToggle = false;
  game.Frames(2);
  // The flag starts true and drops at the first successful on-screen check, even if effects are
  // off and nothing is heard.
  EXPECT_TRUE(drone.Get<Drone>()->sfxIsPlaying) << "off screen: no check has succeeded yet";
  drone.SetLocalPosition({10, 0, 0});
  game.Frames(1);
  EXPECT_FALSE(drone.Get<Drone>()->sfxIsPlaying);
  // The one check is already used up, so turning effects back on must not start a late sound.
  sfx->sfxToggle = true;
  game.Frames(30);
  EXPECT_EQ(Plays("drone"), 0);

  cp::Object& second = Place("Drone", {10, 0, 0});
  game.Frames(30);
  // The count covers both drones, so 1 also shows that the first is still silent.
  EXPECT_EQ(Plays("drone"), 1) << "a drone seen with effects on sounds, once";
  EXPECT_TRUE(second.Get<cp::AudioSource>()->IsPlaying());
}

TEST_F(HazardTest, ScreenEdgeIsOffScreenAndOnePixelInIsOn) {
  cp::Object& scooter = Place("Scooter", AtPixel(game.world, 0));
  game.Frames(3);
  EXPECT_TRUE(scooter.Get<Scooter>()->sfxIsPlaying) << "x = 0 px is not on screen";
  EXPECT_EQ(Plays("scooter"), 0);
  scooter.SetLocalPosition(AtPixel(game.world, 1));
  game.Frames(1);
  EXPECT_FALSE(scooter.Get<Scooter>()->sfxIsPlaying);
  EXPECT_EQ(Plays("scooter"), 1);
}

TEST_F(HazardTest, ScooterGoesOffOnlyOnACatsBoxCollider) {
  cp::Object& scooter = Place("Scooter", {5, -3.5f, 0});
  cp::Object& circleCat = StandIn({5, -3, 0}, true);
  game.Frames(5);
  EXPECT_EQ(scooter.Get<Scooter>()->currentState, "Scooter_Idle") << "a cat's circle collider is ignored";
  EXPECT_TRUE(Effects().empty());
  EXPECT_TRUE(scooter.Get<cp::BoxCollider>()->Enabled());

  // The circle cat leaves first, so the box collider is the only contact that can set the scooter
  // off.
  circleCat.SetLocalPosition(kAway);
  StandIn({5, -3, 0});
  game.Frames(1);
  auto& hazard = *scooter.Get<Scooter>();
  EXPECT_EQ(hazard.currentState, "Scooter_Explosion");
  EXPECT_EQ(hazard.skeletonAnimation->Current()->Name(), "explode");
  EXPECT_FALSE(hazard.skeletonAnimation->Current()->Loop());
  EXPECT_FLOAT_EQ(hazard.skeletonAnimation->Current()->TimeScale(), 2);
  EXPECT_FALSE(scooter.Get<cp::BoxCollider>()->Enabled());
  EXPECT_TRUE(scooter.Get<cp::CircleCollider>()->Enabled()) << "only the cat it harms turns the circle off";
  EXPECT_EQ(Effects(), (std::vector<std::string>{"catDie@0.10", "bomb@0.05"}));
  const cp::Ref<cp::Object> handle = scooter.Handle();
  // Still there after 0.45 s and gone after 0.55 s, which brackets the delay between explosion and
  // removal.
  game.Seconds(0.45f);
  EXPECT_TRUE(handle);
  game.Seconds(0.1f);
  EXPECT_FALSE(handle);
}

TEST_F(HazardTest, DronesAndScootersLeaveAtTheirPositionLimits) {
  struct Case {
    const char* templateName;
    cp::Vec3 position;
    bool removed;
  } cases[] = {
      {"Drone", {-23, 0, 0}, false},   {"Drone", {-23.05f, 0, 0}, true},
      {"Drone", {5, -30, 0}, false},   {"Scooter", {-23.05f, 0, 0}, true},
      {"Scooter", {5, -20, 0}, false}, {"Scooter", {40, -20.05f, 0}, true},
      {"Bomb", {-60, -30, 0}, false},
  };
  // The limits are strict: a drone at x -23 stays and one at -23.05 goes. The scooter at x 40
  // shows that its height alone is enough to remove it.
  for (const Case& c : cases) {
    const cp::Ref<cp::Object> hazard = Place(c.templateName, c.position).Handle();
    game.Frames(2);
    EXPECT_EQ(!hazard, c.removed) << c.templateName << " at " << c.position.x << ", " << c.position.y;
    if (hazard) game.world.Destroy(*hazard.Get());
  }
}

// A cat that cannot die leaves the bomb's collider on, so the next cat sets it off again.
TEST_F(HazardTest, BombTouchedByAnImmuneCatGoesOffAgainButLeavesOnTime) {
  cp::Object& lead = *game.Find("Player");
  // This makes the lead immune; the same contact without it kills the cat in the next test.
  lead.Get<PlayerController>()->isRevived = true;
  cp::Object& bomb = Place("Bomb", kAway);
  game.Frames(1);
  bomb.SetLocalPosition(lead.TransformPoint({1.45f, 0, 0}));
  game.Frames(1);
  EXPECT_EQ(bomb.Get<Bomb>()->currentState, "Explosion");
  EXPECT_TRUE(bomb.Get<cp::CircleCollider>()->Enabled());
  EXPECT_FALSE(lead.Get<PlayerController>()->isDead);
  EXPECT_EQ(Effects().size(), 2u);

  const cp::Ref<cp::Object> handle = bomb.Handle();
  game.Seconds(0.2f);
  StandIn(bomb.Position());
  game.Frames(1);
  EXPECT_EQ(Effects(), (std::vector<std::string>{"catDie@0.10", "bomb@0.05", "catDie@0.10", "bomb@0.05"}));
  // About 0.47 s after the first contact the bomb is still there, and 0.1 s later it is gone. Had
  // the second contact restarted the 0.5 s, it would have stayed until about 0.7 s.
  game.Seconds(0.25f);
  EXPECT_TRUE(handle);
  game.Seconds(0.1f);
  EXPECT_FALSE(handle) << "removed 0.5 s after the first contact";
}

TEST_F(HazardTest, BombKillsOneMortalCatAndGoesOff) {
  cp::Object& lead = *game.Find("Player");
  cp::Object& bomb = Place("Bomb", kAway);
  game.Frames(1);
  bomb.SetLocalPosition(lead.TransformPoint({1.45f, 0, 0}));
  game.Frames(1);
  EXPECT_TRUE(lead.Get<PlayerController>()->isDead);
  // A death switches the collider off, so one bomb takes one cat.
  EXPECT_FALSE(bomb.Get<cp::CircleCollider>()->Enabled());
  EXPECT_EQ(bomb.Get<Bomb>()->currentState, "Explosion");
  EXPECT_EQ(Effects(), (std::vector<std::string>{"catDie@0.10", "bomb@0.05"}));
}

}  // namespace
}  // namespace catpack
