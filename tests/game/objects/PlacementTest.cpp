#include <gtest/gtest.h>

#include <string>

#include "game/objects/Coin.h"
#include "game/objects/Drone.h"
#include "game/objects/ObjectsFixture.h"
#include "game/objects/Scooter.h"
#include "game/player/CatchTheCats.h"

namespace catpack {
namespace {

using PlacementTest = ObjectsFixture;

void Walk(const cp::Object& object, const std::function<void(const cp::Object&)>& visit) {
  visit(object);
  for (const cp::Object* child : object.Children()) Walk(*child, visit);
}

// Every pool part loads with its objects, and every drone and scooter charges behind a warning.
TEST_F(PlacementTest, EveryPoolPartCarriesItsObjectsAndWarnsOfChargingHazards) {
  for (const char* pool : {"Easy", "Medium", "Hard"}) {
    for (int i = 1; i <= 5; ++i) {
      const std::string name = std::string("LevelPart_") + pool + "_" + std::to_string(i);
      cp::Object& part = Place(name, {200, 0, 0});
      int coins = 0;
      Walk(part, [&](const cp::Object& object) {
        if (object.Get<Coin>()) ++coins;
        if (object.Get<Drone>() || object.Get<Scooter>()) {
          const CatchTheCats* group = object.Parent() ? object.Parent()->Get<CatchTheCats>() : nullptr;
          ASSERT_NE(group, nullptr) << name << ": " << object.name << " has no warning group";
          EXPECT_EQ(group->mainObj, &object) << name;
          EXPECT_NE(group->warningTemplate, nullptr) << name;
        }
      });
      EXPECT_GE(coins, 3) << name;
      game.world.Destroy(part);
      game.Frames(1);
    }
  }
}

}  // namespace
}  // namespace catpack
