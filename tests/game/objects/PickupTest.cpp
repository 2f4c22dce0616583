/*
 * Drives coins and a fish through real frames to check that a pickup touched by several cats at
 * once pays out a single time. Each test places the objects, creates the contact, then advances
 * the clock in steps that bracket when the pickup reacts, counts and disappears.
 */
#include <gtest/gtest.h>

#include "game/objects/Coin.h"
#include "game/objects/Fish.h"
#include "game/objects/ObjectsFixture.h"

namespace catpack {
namespace {

using PickupTest = ObjectsFixture;

TEST_F(PickupTest, TwoCatsOnOneCoinGiveOneSoundAndOneCountAtTheCatcher) {
  Place("CoinCatcher", {-16, 8, 0});
  cp::Object& coin = Place("Coin", {5, -2, 0});
  // The coin is destroyed during the test, so its end is read through this handle and not through
  // the reference.
  const cp::Ref<cp::Object> handle = coin.Handle();
  game.Frames(1);
  EXPECT_EQ(coin.Get<Coin>()->currentState, "Coin_idle");
  StandIn({5, -2, 0});
  StandIn({5.5f, -2, 0});
  game.Frames(1);
  EXPECT_EQ(Effects(), (std::vector<std::string>{"coin@0.10"}));
  EXPECT_EQ(settings->coinCollected, 0) << "it counts only when it reaches the catcher";
  game.Seconds(0.5f);
  EXPECT_LT(coin.LocalScale().x, 1.2f) << "shrinking on the way";
  game.Seconds(0.7f);
  EXPECT_FALSE(handle);
  EXPECT_EQ(settings->coinCollected, 1);
  EXPECT_EQ(Effects().size(), 1u);
}

TEST_F(PickupTest, CoinNoCatTouchesStaysPut) {
  Place("CoinCatcher", {-16, 8, 0});
  cp::Object& coin = Place("Coin", {5, 3, 0});
  // Longer than the 1.2 seconds in which a touched coin is gone and counted above.
  game.Seconds(1.5f);
  EXPECT_FLOAT_EQ(coin.Position().x, 5);
  EXPECT_EQ(settings->coinCollected, 0);
  EXPECT_TRUE(Effects().empty());
}

// Two real cats reach the fish in the same step: the first contact takes it, the second never happens.
TEST_F(PickupTest, FishGivesOneCatHoweverManyCatsReachIt) {
  game.world.StartRoutine(manager->GetObject(), manager->SpawnOneCat());
  game.Seconds(1);
  ASSERT_EQ(PackSize(), 2u);
  cp::Object& fish = Place("Fish", kAway);
  game.Frames(1);
  const cp::Vec3 lead = manager->cloneList[0]->TransformPoint({1.45f, 0, 0});
  const cp::Vec3 follower = manager->cloneList[1]->TransformPoint({1.45f, 0, 0});
  // The midpoint is equally far from both cats' points, so neither gets there first.
  fish.SetLocalPosition((lead + follower) * 0.5f);
  StandIn(fish.LocalPosition());
  game.Frames(1);
  auto& taken = *fish.Get<Fish>();
  EXPECT_EQ(taken.currentState, "Fish_Collect");
  EXPECT_EQ(taken.skeletonAnimation->Current()->Name(), "collect");
  EXPECT_FALSE(fish.Get<cp::BoxCollider>()->Enabled());
  const cp::Ref<cp::Object> handle = fish.Handle();
  game.Seconds(0.45f);
  EXPECT_TRUE(handle);
  game.Seconds(0.1f);
  EXPECT_FALSE(handle);
  // Leaves time for the spawn to finish: the pack grows from 2 to 3, where a second payout would
  // give 4.
  game.Seconds(0.5f);
  EXPECT_EQ(settings->fishCollected, 1);
  EXPECT_EQ(PackSize(), 3u);
}

}  // namespace
}  // namespace catpack
