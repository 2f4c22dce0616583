#include "runner/AutoplayBot.h"

#include <algorithm>
#include <cmath>

#include "game/player/PlayerController.h"
#include "game/player/PlayerManager.h"
#include "game/session/GameSettings.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace catpack {
namespace {

constexpr float kSample = 0.2f;     // units between ground samples
constexpr float kStepUp = 0.3f;     // ground this much above the feet is a step to jump onto
constexpr float kClearance = 0.5f;  // how far above an obstacle the feet should pass
constexpr float kLandingMargin = 0.8f;

PlayerController* LeadOf(const cp::World& world) {
  cp::Object* hub = world.Find("PlayerManager");
  auto* manager = hub ? hub->Get<PlayerManager>() : nullptr;
  if (!manager || manager->cloneList.empty() || !manager->cloneList.front()) return nullptr;
  return manager->cloneList.front()->Get<PlayerController>();
}

}  // namespace

AutoplayBot::Action AutoplayBot::Decide(const cp::World& world, float frameSeconds) {
  if (holding) {
    holdLeft -= frameSeconds;
    if (holdLeft > 0) return Action::None;
    holding = false;
    return Action::Up;
  }
  return taps == Taps::Perfect ? DecidePerfect(world, frameSeconds) : DecideRandom(world, frameSeconds);
}

AutoplayBot::Action AutoplayBot::Hold(float seconds) {
  holding = true;
  holdLeft = seconds;
  return Action::Down;
}

AutoplayBot::Action AutoplayBot::DecideRandom(const cp::World& world, float frameSeconds) {
  const PlayerController* lead = LeadOf(world);
  if (!lead) return Action::None;
  // About one tap every 0.8 s, each held for a random part of the jump time.
  if (std::uniform_real_distribution<float>(0, 1)(random) >= frameSeconds / 0.8f) return Action::None;
  return Hold(
      std::uniform_real_distribution<float>(frameSeconds, std::max(frameSeconds, lead->jumpTime))(random));
}

JumpModel AutoplayBot::ModelOf(const cp::World& world, const PlayerController& lead) const {
  JumpModel model;
  model.launchSpeed = lead.jumpForce;
  model.maxHold = lead.jumpTime;
  const float scale = lead.rb ? lead.rb->gravityScale : 1;
  if (auto* physics = world.TryService<cp::PhysicsWorld>())
    model.gravity = std::fabs(physics->Gravity().y) * scale;
  if (cp::Object* hub = world.Find("GameSettings"))
    if (auto* settings = hub->Get<GameSettings>()) model.speed = settings->currentSpeed;
  model.gravity = std::max(model.gravity, 0.1f);
  return model;
}

AutoplayBot::Action AutoplayBot::DecidePerfect(const cp::World& world, float frameSeconds) {
  const PlayerController* lead = LeadOf(world);
  if (!lead || !lead->catCollider || !lead->isGrounded || lead->isJumping || lead->isDead)
    return Action::None;
  const JumpModel model = ModelOf(world, *lead);
  view.Refresh(world);
  const auto obstacle = FindObstacle(*lead, model.Span(model.maxHold) + 4);
  if (!obstacle) return Action::None;
  // Take off at the last moment that still clears it: the cat's own delay and this frame come first.
  const float takeoff = model.speed * (2 * frameSeconds + std::fabs(lead->t)) + 0.3f;
  if (obstacle->distance > takeoff) return Action::None;
  const auto body = CourseView::BoxOf(*lead->catCollider);
  const float width = body ? body->right - body->left : 1.5f;
  return Hold(model.HoldFor(obstacle->distance + obstacle->length + width + kLandingMargin, obstacle->height,
                            frameSeconds));
}

std::optional<AutoplayBot::Obstacle> AutoplayBot::FindObstacle(const PlayerController& lead,
                                                               float lookahead) const {
  const auto body = CourseView::BoxOf(*lead.catCollider);
  if (!body) return std::nullopt;
  const float feet = body->bottom, front = body->right;
  std::optional<Obstacle> found;
  for (float dx = 0; dx <= lookahead; dx += kSample) {
    const float x = front + dx;
    const auto surface = view.SurfaceAt(x, feet + 8);
    float height = 0;
    bool blocked = false;
    if (!surface) blocked = true;  // a hole
    if (surface && *surface > feet + kStepUp) blocked = true, height = *surface - feet + kClearance;
    for (auto& hazard : view.Hazards())
      if (hazard.box.CoversX(x) && hazard.box.bottom <= body->top && hazard.box.top >= feet + 0.1f)
        blocked = true, height = std::max(height, hazard.box.top - feet + kClearance);
    if (blocked) {
      if (!found) found = Obstacle{dx, 0, 0};
      found->length = dx - found->distance + kSample;
      found->height = std::max(found->height, height);
    } else if (found) {
      break;
    }
  }
  return found;
}

}  // namespace catpack
