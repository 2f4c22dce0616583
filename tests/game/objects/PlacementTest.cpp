#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/GameLayers.h"
#include "game/objects/Bomb.h"
#include "game/objects/Coin.h"
#include "game/objects/Drone.h"
#include "game/objects/ObjectsFixture.h"
#include "game/objects/Scooter.h"
#include "game/player/CatchTheCats.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace catpack {
namespace {

using PlacementTest = ObjectsFixture;

// Every pool part loads with its objects, and every drone and scooter charges behind a warning.
TEST_F(PlacementTest, EveryPoolPartCarriesItsObjectsAndWarnsOfChargingHazards) {
  for (const std::string& name : PoolParts()) {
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

// ---- Every hazard can be jumped by a well-timed lead cat ----------------------------------------------

// Extents in the part's own frame: x from the part's origin, heights in world units.
struct Span {
  float left, right, top;
};

// Something that kills on touch: at `x` when the jump begins, moving `speed` along the part (a charging
// hazard moves left), dangerous up to the height `top`.
struct Danger {
  float x, halfWidth, top, speed;
};

// What a part holds that a jump must respect.
struct PartLayout {
  std::vector<Span> floors;  // ground pieces
  std::vector<Span> solids;  // obstacles standing on the ground
  std::vector<Danger> bombs;
  std::vector<Danger> chargers;  // at their resting place in the part, speed 0
  float surface = 0;             // the running surface's height
};

Span BoxSpan(const cp::Object& object, const cp::BoxCollider& box, cp::Vec3 origin) {
  const cp::Vec3 centre = object.TransformPoint({box.offset.x, box.offset.y, 0}) - origin;
  const cp::Vec3 scale = object.LossyScale();
  const float halfW = box.size.x * scale.x / 2, halfH = box.size.y * scale.y / 2;
  return {centre.x - halfW, centre.x + halfW, centre.y + halfH};
}

Danger CircleDanger(const cp::Object& object, const cp::CircleCollider& circle, cp::Vec3 origin) {
  const cp::Vec3 centre = object.TransformPoint({circle.offset.x, circle.offset.y, 0}) - origin;
  const cp::Vec3 scale = object.LossyScale();
  const float radius = circle.radius * std::max(scale.x, scale.y);
  return {centre.x, radius, centre.y + radius, 0};
}

Danger BoxDanger(const cp::Object& object, const cp::BoxCollider& box, cp::Vec3 origin) {
  const Span span = BoxSpan(object, box, origin);
  return {(span.left + span.right) / 2, (span.right - span.left) / 2, span.top, 0};
}

PartLayout Layout(const cp::Object& part) {
  PartLayout layout;
  const cp::Vec3 origin = part.Position();
  std::vector<Span> pieces;  // terrain other than the ground, with the height of its box's bottom
  std::vector<float> bottoms;
  Walk(part, [&](const cp::Object& object) {
    const auto* box = object.Get<cp::BoxCollider>();
    if (object.Get<Bomb>())
      layout.bombs.push_back(CircleDanger(object, *object.Get<cp::CircleCollider>(), origin));
    if (object.Get<Drone>()) layout.chargers.push_back(BoxDanger(object, *box, origin));
    if (object.Get<Scooter>())  // only its circle kills
      layout.chargers.push_back(CircleDanger(object, *object.Get<cp::CircleCollider>(), origin));
    if (!box || object.layer != kGroundLayer) return;
    const Span span = BoxSpan(object, *box, origin);
    if (object.name.starts_with("Ground_")) {
      layout.floors.push_back(span);
    } else {
      pieces.push_back(span);
      bottoms.push_back(span.top - box->size.y * object.LossyScale().y);
    }
  });
  if (!layout.floors.empty()) layout.surface = layout.floors.front().top;
  // Pieces that reach down to the ground block the run; higher ones (cranes, railings) hang above it.
  for (std::size_t i = 0; i < pieces.size(); ++i)
    if (bottoms[i] <= layout.surface + 0.1f) layout.solids.push_back(pieces[i]);
  return layout;
}

// The lead's jump: rising at `velocity` while held (at most `holdTime`), then falling under `gravity`;
// `lift` is how far the bottom of its box rises when it takes the jumping shape.
struct Leap {
  float velocity = 0, holdTime = 0, gravity = 0, lift = 0, halfWidth = 0;

  float Height(float t, float hold) const {
    return t <= hold ? velocity * t : velocity * t - gravity * (t - hold) * (t - hold) / 2;
  }
  float Airtime(float hold) const {
    return hold + (velocity + std::sqrt(velocity * velocity + 2 * gravity * velocity * hold)) / gravity;
  }
};

class FairPlacementTest : public ObjectsFixture {
 protected:
  Leap LeadLeap() const {
    const PlayerController& lead = *game.Find("Player")->Get<PlayerController>();
    Leap leap;
    leap.velocity = lead.jumpForce;
    leap.holdTime = lead.jumpTime;
    leap.gravity = -game.world.Service<cp::PhysicsWorld>().Gravity().y * lead.rb->gravityScale;
    const cp::BoxCollider& box = *lead.catCollider;  // the running shape: the lead stands on the ground
    const float runningBottom = box.offset.y - box.size.y / 2;
    const float jumpingBottom = 0.3660492f - 1.4f / 2;
    leap.lift = jumpingBottom - runningBottom;
    leap.halfWidth = box.size.x / 2;
    return leap;
  }

  // The run's pace from a slow start (and after a revive) to the top of its ramp.
  static constexpr float kSpeeds[] = {10, 13, 15, 16.5f, 18};
  static constexpr float kStep = 1.0f / 120;
  static constexpr float kFooting = 0.2f;  // the feet's ground check reaches this far

  static bool OnFloor(const PartLayout& layout, float x) {
    return std::any_of(layout.floors.begin(), layout.floors.end(),
                       [&](const Span& f) { return f.left + kFooting <= x && x <= f.right - kFooting; });
  }

  // A jump of the lead whose feet leave the ground at `takeoff`, running at `speed`, held `hold` seconds:
  // it must start and end on the ground and stay clear of every obstacle and danger on the way.
  bool SafeJump(const PartLayout& layout, const Leap& leap, float takeoff, float speed, float hold,
                const std::vector<Danger>& dangers) const {
    const float airtime = leap.Airtime(hold);
    if (!OnFloor(layout, takeoff) || !OnFloor(layout, takeoff + speed * airtime)) return false;
    for (float t = 0; t < airtime; t += kStep) {
      const float x = takeoff + speed * t;
      const float bottom = layout.surface + leap.lift + leap.Height(t, hold);
      auto touches = [&](float centre, float half) { return std::abs(centre - x) < half + leap.halfWidth; };
      for (const Span& solid : layout.solids)
        if (touches((solid.left + solid.right) / 2, (solid.right - solid.left) / 2) && bottom < solid.top)
          return false;
      for (const Danger& d : dangers)
        if (touches(d.x + d.speed * t, d.halfWidth) && bottom < d.top) return false;
    }
    return true;
  }

  // A tap, timed anywhere before the bomb, carries the lead over it onto the ground.
  bool TapClears(const PartLayout& layout, const Leap& leap, const Danger& bomb, float speed) const {
    for (float takeoff = bomb.x; takeoff > bomb.x - speed * leap.Airtime(0) - 2; takeoff -= 0.05f)
      if (SafeJump(layout, leap, takeoff, speed, 0, layout.bombs)) return true;
    return false;
  }

  // Once the lead is within charging distance the hazard closes in at the run's pace plus its own; some
  // take-off moment and hold carry the lead over it onto the ground, clear of the part's bombs.
  bool ChargeJumpable(const PartLayout& layout, const Leap& leap, const Danger& charger, float speed) const {
    const float charge = CatchTheCats::kChargeSpeed, reach = CatchTheCats::DISTANCE_TO_PLAYER;
    const float feet = 1.45f;  // the feet's offset ahead of the cat's origin
    for (float run = 0; run < reach * speed / (speed + charge); run += 0.05f) {
      const float lead = charger.x - reach + run;
      Danger moving = charger;
      moving.x -= charge * run / speed;
      moving.speed = -charge;
      std::vector<Danger> dangers = layout.bombs;
      dangers.push_back(moving);
      for (float hold = 0; hold <= leap.holdTime + 1e-4f; hold += 0.05f)
        if (SafeJump(layout, leap, lead + feet, speed, hold, dangers)) return true;
    }
    return false;
  }
};

TEST_F(FairPlacementTest, EveryBombTakesATapAndEveryChargeAJump) {
  const Leap leap = LeadLeap();
  ASSERT_GT(leap.velocity, 0);
  ASSERT_GT(leap.gravity, 0);
  for (const std::string& name : PoolParts()) {
    cp::Object& part = Place(name, {200, 0, 0});
    const PartLayout layout = Layout(part);
    ASSERT_FALSE(layout.floors.empty()) << name;
    for (float speed : kSpeeds) {
      for (const Danger& bomb : layout.bombs)
        EXPECT_TRUE(TapClears(layout, leap, bomb, speed))
            << name << ": bomb at x " << bomb.x << ", speed " << speed;
      for (const Danger& charger : layout.chargers)
        EXPECT_TRUE(ChargeJumpable(layout, leap, charger, speed))
            << name << ": charging hazard from x " << charger.x << ", speed " << speed;
    }
    game.world.Destroy(part);
    game.Frames(1);
  }
}

}  // namespace
}  // namespace catpack
