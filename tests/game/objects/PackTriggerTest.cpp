#include <gtest/gtest.h>

#include "game/objects/ObjectsFixture.h"
#include "game/player/CatchTheCats.h"
#include "game/player/Square.h"

namespace catpack {
namespace {

using PackTriggerTest = ObjectsFixture;

// An object being destroyed can still be listed in the world, so it is left out of the count.
int CountNamed(const cp::World& world, std::string_view name) {
  int count = 0;
  for (const auto& object : world.Objects())
    if (object->name == name && !object->Destroying()) ++count;
  return count;
}

// A charging group with its hazard at the group's origin, `distance` units right of the lead cat.
class ChargeTest : public ObjectsFixture {
 protected:
  // The lead must still be in the pack's list, as its position is the origin of the distance. The
  // group is adopted only after its hazard and sign template are set, so it never runs a frame
  // without them.
  CatchTheCats& Group(float distance) {
    cp::Object& leadCat = *manager->cloneList.front();
    const cp::Vec3 lead = leadCat.Position();
    cp::Object& group = game.world.BuildObject("DroneGroup");
    group.SetLocalPosition({lead.x + distance, lead.y, lead.z});
    cp::Object& hazard = game.world.BuildObject("Hazard", &group);
    auto& charge = group.Add<CatchTheCats>();
    charge.mainObj = &hazard;
    charge.warningTemplate = &game.content.GetTemplate("WarningSign");
    game.world.Adopt(group);
    // The lead holds still so distances stay exact.
    manager->SetEnabled(false);
    // The inactive lead stays in the list, so the group still has a cat to measure from.
    leadCat.SetActive(false);
    return charge;
  }
};

TEST_F(ChargeTest, WarningOnlyBelowFortyFiveUnitsAndOnce) {
  CatchTheCats& far = Group(45.0f);
  game.Frames(3);
  EXPECT_TRUE(far.isObsNearing);
  EXPECT_EQ(CountNamed(game.world, "WarningSign"), 0);

  // The first group stays at 45 and adds no sign, so the single sign counted below comes from this
  // one. Its flag turns false when the warning is given, and three frames still yield one sign.
  CatchTheCats& near = Group(44.99f);
  game.Frames(3);
  EXPECT_FALSE(near.isObsNearing);
  ASSERT_EQ(CountNamed(game.world, "WarningSign"), 1);
  const cp::Vec3 sign = game.Find("WarningSign")->Position();
  EXPECT_FLOAT_EQ(sign.x, CatchTheCats::kWarningX);
  EXPECT_FLOAT_EQ(sign.y, near.GetObject().Position().y);
}

TEST_F(ChargeTest, ChargesAtSevenUnitsPerSecondOnlyBelowThirtyFive) {
  CatchTheCats& held = Group(35.0f);
  const float start = held.GetObject().Position().x;
  game.Seconds(0.5f);
  EXPECT_FLOAT_EQ(held.GetObject().Position().x, start);

  // From 34.9 units the group covers 7 in one second. The tolerance of 0.05 is less than one
  // frame's travel, 7 / 60 or about 0.12, so even one missed frame would fail.
  CatchTheCats& charging = Group(34.9f);
  const float from = charging.GetObject().Position().x;
  game.Seconds(1);
  EXPECT_NEAR(from - charging.GetObject().Position().x, 7.0f, 0.05f);
}

TEST_F(ChargeTest, NothingHappensWhileThePackIsEmpty) {
  CatchTheCats& charge = Group(10);
  // Emptied only after the group is built, because building it reads the first cat. At 10 units
  // both the warning and the charge would otherwise be due.
  manager->cloneList.clear();
  const float start = charge.GetObject().Position().x;
  game.Frames(10);
  EXPECT_TRUE(charge.isObsNearing);
  EXPECT_FLOAT_EQ(charge.GetObject().Position().x, start);
}

TEST_F(PackTriggerTest, OnlyDronesAndScootersTakeTheWarningSignDown) {
  struct Case {
    const char* tag;
    bool removed;
  } cases[] = {{"Drone", true}, {"Scooter", true}, {"Bomb", false}, {"Player", false}, {"", false}};
  for (const Case& c : cases) {
    const cp::Ref<cp::Object> sign = Place("WarningSign", {15, 0, 0}).Handle();
    cp::Object& visitor = game.world.NewObject("Visitor");
    visitor.tag = c.tag;
    visitor.layer = 3;
    visitor.SetLocalPosition({15.5f, 0, 0});
    visitor.Add<cp::CircleCollider>().isTrigger = true;
    game.Frames(2);
    EXPECT_EQ(!sign, c.removed) << "tag \"" << c.tag << "\"";
    game.world.Destroy(visitor);
    // A sign that survived is removed by hand, and the frame after it clears both objects before
    // the next case.
    if (sign) game.world.Destroy(*sign.Get());
    game.Frames(1);
  }
}

TEST_F(PackTriggerTest, DroneReachingTheSignTakesItDown) {
  const cp::Ref<cp::Object> sign = Place("WarningSign", {15, -2, 0}).Handle();
  cp::Object& drone = Place("Drone", {25, -2, 0});
  // The steps of 0.2 cover the 10 units to the sign in 50 frames; the cap of 120 ends the loop if
  // the sign is never taken down.
  for (int i = 0; i < 120 && sign; ++i) {
    drone.Translate({-0.2f, 0, 0});
    game.Frames(1);
  }
  EXPECT_FALSE(sign);
  EXPECT_GT(drone.Position().x, 14.0f) << "taken down as the drone arrives";
}

// The zone acts on the last cat of the pack, and only for a cat's box collider.
TEST_F(PackTriggerTest, SquareHoldsTheLastCatOnlyForABoxCollider) {
  game.world.StartRoutine(manager->GetObject(), manager->SpawnOneCat());
  game.Seconds(1);
  // The spawn waits 0.5 s, so one second is enough. Without a second cat, the last cat below would
  // be the lead itself.
  ASSERT_EQ(PackSize(), 2u);
  auto& last = *manager->cloneList.back()->Get<PlayerController>();
  const float pace = last.playerSpeed;
  cp::Object& zone = game.world.NewObject("Square");
  zone.SetLocalPosition({10, 0, 0});
  zone.Add<cp::BoxCollider>().isTrigger = true;
  zone.Add<Square>();
  game.Frames(1);

  cp::Object& circle = StandIn({10, 0, 0}, true);
  game.Frames(2);
  EXPECT_FLOAT_EQ(last.playerSpeed, pace) << "a circle collider changes nothing";
  circle.SetLocalPosition(kAway);
  game.Frames(2);
  EXPECT_FLOAT_EQ(last.playerSpeed, pace);

  cp::Object& box = StandIn({10, 0, 0});
  game.Frames(2);
  EXPECT_FLOAT_EQ(last.playerSpeed, 0);
  box.SetLocalPosition(kAway);
  game.Frames(2);
  // Leaving the zone sets a fixed speed and does not bring back the earlier pace.
  EXPECT_FLOAT_EQ(last.playerSpeed, Square::kReleasedSpeed);
}

}  // namespace
}  // namespace catpack
