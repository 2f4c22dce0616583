#include "runner/JumpPlanner.h"

#include "game/player/PlayerManager.h"

namespace catpack {
namespace {

constexpr float kLandingSlack = 0.35f;  // feet this close above a surface while falling count as landed
constexpr float kLongestFlight = 3.0f;  // seconds

}  // namespace

bool JumpPlanner::Touches(const WorldBox& box) const {
  for (auto& hazard : view.Hazards())
    if (hazard.box.left < box.right && hazard.box.right > box.left && hazard.box.bottom < box.top &&
        hazard.box.top > box.bottom)
      return true;
  return false;
}

bool JumpPlanner::HitsWall(const WorldBox& box) const {
  for (auto& ground : view.Ground())
    if (ground.left < box.right && ground.right > box.left && ground.top > box.bottom + kLandingSlack &&
        ground.bottom < box.top)
      return true;
  return false;
}

bool JumpPlanner::Supported(const Body& body, float shift, float feet) const {
  const float left = body.feetX + shift - body.feetRadius, right = body.feetX + shift + body.feetRadius;
  for (auto& ground : view.Ground())
    if (ground.left < right && ground.right > left && ground.top <= feet + 0.05f &&
        ground.top >= feet - kLandingSlack)
      return true;
  return false;
}

bool JumpPlanner::RunSafe(const Body& body, float seconds) const {
  for (float s = 0; s <= seconds; s += step) {
    const float shift = model.speed * s;
    const WorldBox box{body.left + shift, body.right + shift, body.feet + body.groundBottom,
                       body.feet + body.groundTop};
    if (Touches(box) || HitsWall(box) || !Supported(body, shift, body.feet)) return false;
  }
  return true;
}

bool JumpPlanner::Safe(const Body& body, float delay, float hold) const {
  float y = 0, velocity = 0;
  bool airborne = false;
  for (float s = 0; s <= kLongestFlight; s += step) {
    const float shift = model.speed * s;
    if (s >= delay) {
      airborne = true;
      velocity = s < delay + hold ? model.launchSpeed : velocity - model.gravity * step;
      y += velocity * step;
    }
    const float feet = body.feet + y;
    const float bottom = airborne ? body.airBottom : body.groundBottom;
    const float top = airborne ? body.airTop : body.groundTop;
    const WorldBox box{body.left + shift, body.right + shift, feet + bottom, feet + top};
    if (Touches(box) || HitsWall(box)) return false;
    if (feet < PlayerManager::kLostBelowY) return false;
    if (!airborne && !Supported(body, shift, body.feet)) return false;
    if (airborne && velocity < 0 && Supported(body, shift, feet)) return true;
  }
  return false;
}

}  // namespace catpack
