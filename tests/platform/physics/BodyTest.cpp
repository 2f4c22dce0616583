#include <gtest/gtest.h>

#include "PhysicsTestWorld.h"

namespace cp::testing {
namespace {

class BodyTest : public PhysicsTestWorld, public ::testing::Test {};

// Box2D keeps resting shapes a skin apart; allow for it.
constexpr float kRestTolerance = 0.05f;

TEST_F(BodyTest, DynamicBodyLandsOnStaticGroundAndRidesItsTransformMoves) {
  Object& ground = Thing("Ground", {0, -1});
  Box(ground, {40, 1});
  Object& cat = Thing("Cat", {0, 3});
  Body(cat);
  Box(cat, {1, 1});

  Frames(120);
  EXPECT_NEAR(cat.Position().y, 0.0f, kRestTolerance);
  EXPECT_NEAR(cat.Position().x, 0.0f, 1e-3f);

  // The ground scrolls left by transform: the cat stays on top and is not dragged along.
  for (int i = 0; i < 60; ++i) {
    ground.SetLocalPosition(ground.LocalPosition() - cp::Vec3(0.1f, 0, 0));
    Frames(1);
  }
  EXPECT_NEAR(cat.Position().y, 0.0f, kRestTolerance);
  EXPECT_NEAR(cat.Position().x, 0.0f, 1e-3f);

  // The ground drops away: the resting body falls and lands on it again.
  ground.SetLocalPosition({ground.LocalPosition().x, -4, ground.LocalPosition().z});
  Frames(120);
  EXPECT_NEAR(cat.Position().y, -3.0f, kRestTolerance);
  EXPECT_NEAR(cat.Get<RigidBody>()->Velocity().y, 0.0f, 0.1f);
}

TEST_F(BodyTest, FarStaticColliderScrolledInPushesABody) {
  Object& cat = Thing("Cat", {0, 0});
  Body(cat).gravityScale = 0;
  Box(cat, {1, 1});
  Object& wall = Thing("Wall", {40, 0});
  Box(wall, {1, 4});
  for (int i = 0; i < 90; ++i) {
    wall.SetLocalPosition(wall.LocalPosition() -
                          cp::Vec3(0.5f, 0, 0));  // from far off to past the cat's place
    Frames(1);
  }
  // The wall stands at -5 by now; the cat was shoved ahead of it, not passed through.
  EXPECT_LT(cat.Position().x, -5.5f);
}

TEST_F(BodyTest, VelocityMovesABodyAndKinematicSwitchStopsIt) {
  Object& cat = Thing("Cat", {0, 0});
  RigidBody& body = Body(cat);
  Box(cat, {1, 1});
  body.gravityScale = 0;
  body.SetVelocity({0, 6});
  EXPECT_EQ(body.Velocity(), Vec2(0, 6));
  Frames(30);
  EXPECT_NEAR(cat.Position().y, 3.0f, 1e-3f);

  // Kinematic: stopped at once, then moved only by code; gravity no longer acts.
  body.gravityScale = 1;
  body.SetKinematic(true);
  EXPECT_EQ(body.Velocity(), Vec2(0, 0));
  cat.SetLocalPosition({cat.LocalPosition().x, 10, cat.LocalPosition().z});
  Frames(30);
  EXPECT_FLOAT_EQ(cat.Position().y, 10.0f);

  // Dynamic again: gravity takes over.
  body.isKinematic = false;
  Frames(30);
  EXPECT_LT(cat.Position().y, 9.0f);
}

TEST_F(BodyTest, BodyCreatedWithAVelocityKeepsIt) {
  Object& cat = world.BuildObject("Cat");
  auto& body = cat.Add<RigidBody>();
  body.gravityScale = 0;
  body.SetVelocity({3, 0});
  world.Adopt(cat);
  Frames(60);
  EXPECT_NEAR(cat.Position().x, 3.0f, 1e-3f);
}

TEST_F(BodyTest, LayersThatDoNotPairPassThroughEachOther) {
  constexpr int kCats = 8;
  physics.SetLayersCollide(kCats, kCats, false);
  EXPECT_FALSE(physics.LayersCollide(kCats, kCats));
  EXPECT_TRUE(physics.LayersCollide(kCats, 0));
  Object& ground = Thing("Ground", {0, -1});
  Box(ground, {40, 1});
  Object& lower = Thing("Lower", {0, 1});
  Object& upper = Thing("Upper", {0, 3});
  for (Object* cat : {&lower, &upper}) {
    cat->layer = kCats;
    Body(*cat);
    Box(*cat, {1, 1});
  }
  Frames(120);
  // Both rest on the ground, one inside the other.
  EXPECT_NEAR(lower.Position().y, 0.0f, kRestTolerance);
  EXPECT_NEAR(upper.Position().y, 0.0f, kRestTolerance);

  // Matrix changes apply to contacts already in place: the ground lets them go.
  physics.SetLayersCollide(kCats, 0, false);
  Frames(60);
  EXPECT_LT(lower.Position().y, -2.0f);
}

TEST_F(BodyTest, ColliderOnAChildMovesWithTheParentsBody) {
  Object& ground = Thing("Ground", {0, -1});
  Box(ground, {40, 1});
  Object& cat = Thing("Cat", {0, 3});
  Body(cat);
  Object& feet = Thing("Feet", {0, -1}, &cat);
  Box(feet, {1, 1});
  Frames(120);
  // The child's box rests on the ground, so the parent stands one unit higher.
  EXPECT_NEAR(cat.Position().y, 1.0f, kRestTolerance);
  EXPECT_NEAR(feet.Position().y, 0.0f, kRestTolerance);
}

TEST_F(BodyTest, ColliderSizeChangeAtRunTimeTakesEffect) {
  Object& ground = Thing("Ground", {0, -1});
  Box(ground, {40, 1});
  Object& cat = Thing("Cat", {0, 3});
  Body(cat);
  BoxCollider& box = Box(cat, {1, 1});
  Frames(120);
  box.size = {1, 3};
  Frames(60);
  EXPECT_NEAR(cat.Position().y, 1.0f, kRestTolerance);
}

}  // namespace
}  // namespace cp::testing
