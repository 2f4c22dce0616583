#include "runner/JumpPlanner.h"

#include "game/player/PlayerManager.h"

namespace catpack {
namespace {

constexpr float kLandingSlack = 0.35f;  // feet this close above a surface while falling count as landed
constexpr float kLongestFlight = 3.0f;  // seconds

float Middle(const JumpPlanner::Body& body) {
  return (body.left + body.right) / 2;
}

}  // namespace

bool JumpPlanner::Touches(const WorldBox& box, float seconds) const {
  for (auto& hazard : view.Hazards()) {
    // A hazard that moves by itself keeps moving against the course; one that lies still scrolls with it.
    const float drift = hazard.velocityX == 0 ? 0 : (hazard.velocityX + model.speed) * seconds;
    if (hazard.box.left + drift < box.right && hazard.box.right + drift > box.left &&
        hazard.box.bottom < box.top && hazard.box.top > box.bottom)
      return true;
  }
  return false;
}

bool JumpPlanner::HitsWall(const WorldBox& box, float behind) const {
  // Ground the cat has already passed cannot be run into: in the course's frame the cat only moves right.
  for (auto& ground : view.Ground())
    if (ground.right > behind && ground.left < box.right && ground.right > box.left &&
        ground.top > box.bottom + kLandingSlack && ground.bottom < box.top)
      return true;
  return false;
}

bool JumpPlanner::Supported(const Body& body, float shift, float lastFeet, float feet) const {
  const float left = body.feetX + shift - body.feetRadius, right = body.feetX + shift + body.feetRadius;
  for (auto& ground : view.Ground())
    if (ground.left < right && ground.right > left && ground.top <= lastFeet + 0.05f &&
        ground.top >= feet - kLandingSlack)
      return true;
  return false;
}

bool JumpPlanner::RunSafe(const Body& body, float seconds) const {
  for (float s = 0; s <= seconds; s += step) {
    const float shift = model.speed * s;
    const WorldBox box{body.left + shift, body.right + shift, body.feet + body.groundBottom,
                       body.feet + body.groundTop};
    if (Touches(box, s) || HitsWall(box, Middle(body)) || !Supported(body, shift, body.feet, body.feet))
      return false;
  }
  return true;
}

bool JumpPlanner::Safe(const Body& body, float delay, float hold) const {
  float y = 0, velocity = 0;
  bool airborne = false;
  for (float s = 0; s <= kLongestFlight; s += step) {
    const float shift = model.speed * s;
    const float lastFeet = body.feet + y;
    if (s >= delay) {
      // The touch gives the launch speed once; holding renews it until the hold is over.
      velocity = !airborne || s < delay + hold ? model.launchSpeed : velocity - model.gravity * step;
      airborne = true;
      y += velocity * step;
    }
    const float feet = body.feet + y;
    const float bottom = airborne ? body.airBottom : body.groundBottom;
    const float top = airborne ? body.airTop : body.groundTop;
    const WorldBox box{body.left + shift, body.right + shift, feet + bottom, feet + top};
    if (Touches(box, s) || HitsWall(box, Middle(body))) return false;
    if (feet < PlayerManager::kLostBelowY) return false;
    if (!airborne && !Supported(body, shift, body.feet, body.feet)) return false;
    if (airborne && velocity < 0 && Supported(body, shift, lastFeet, feet)) return true;
  }
  return false;
}

}  // namespace catpack
