#include "runner/AutoplayBot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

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
constexpr float kTakeoffWait = 0.25f;  // seconds after a jump's release before the next may be planned

PlayerController* LeadOf(const cp::World& world) {
  cp::Object* hub = world.Find("PlayerManager");
  auto* manager = hub ? hub->Get<PlayerManager>() : nullptr;
  if (!manager || manager->cloneList.empty() || !manager->cloneList.front()) return nullptr;
  return manager->cloneList.front()->Get<PlayerController>();
}

}  // namespace

AutoplayBot::Action AutoplayBot::Decide(const cp::World& world, float frameSeconds) {
  sinceRefresh += frameSeconds;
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
  awaitingTakeoff = kTakeoffWait;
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

std::optional<JumpPlanner::Body> AutoplayBot::BodyOf(const PlayerController& lead) {
  const auto box = CourseView::BoxOf(*lead.catCollider);
  if (!box) return std::nullopt;
  const float feet = lead.feetPos ? lead.feetPos->Position().y : box->bottom;
  const float feetX = lead.feetPos ? lead.feetPos->Position().x : (box->left + box->right) / 2;
  // The collider changes shape in the air and back on landing: keep each shape as seen, the running one as
  // the tallest seen on the ground.
  const std::pair shape{box->bottom - feet, box->top - feet};
  if (!lead.isGrounded) {
    airShape = shape;
    return std::nullopt;
  }
  if (!groundShape || shape.second - shape.first > groundShape->second - groundShape->first)
    groundShape = shape;
  JumpPlanner::Body body{box->left,          box->right,         feet, feetX, lead.checkRadius,
                         groundShape->first, groundShape->second};
  body.airBottom = airShape ? airShape->first : body.groundBottom;
  body.airTop = airShape ? airShape->second : body.groundTop;
  return body;
}

std::optional<float> AutoplayBot::SafeHold(const JumpPlanner& planner, const JumpPlanner::Body& body,
                                           float delay, float frameSeconds, float maxHold) const {
  constexpr int kHolds = 5;
  for (int i = 0; i < kHolds; ++i) {
    const float hold = maxHold * float(i) / (kHolds - 1);
    if (planner.Safe(body, delay, hold)) return hold;
  }
  return std::nullopt;
}

AutoplayBot::Action AutoplayBot::DecidePerfect(const cp::World& world, float frameSeconds) {
  const PlayerController* lead = LeadOf(world);
  if (!lead || !lead->catCollider || lead->isDead) return Action::None;
  const auto body = BodyOf(*lead);
  // A jump asked for takes a few frames to leave the ground; asking again meanwhile would restart it.
  if (awaitingTakeoff > 0) {
    awaitingTakeoff = body ? awaitingTakeoff - frameSeconds : 0;
    return Action::None;
  }
  if (!body || lead->isJumping) return Action::None;
  const JumpModel model = ModelOf(world, *lead);
  view.Refresh(world, std::exchange(sinceRefresh, 0.0f));
  const auto obstacle = FindObstacle(*lead, model.Span(model.maxHold) + 4);
  if (!obstacle || obstacle->distance > model.Span(model.maxHold)) return Action::None;
  // The touch lands next frame, and the upward speed is set a frame after the cat's own delay.
  const float delay = std::fabs(lead->t) + 2 * frameSeconds;
  const JumpPlanner planner(view, model, 2 * frameSeconds);
  // Wait while running on one more frame is safe and a safe jump is still there after it.
  JumpPlanner::Body next = *body;
  next.left += model.speed * frameSeconds;
  next.right += model.speed * frameSeconds;
  next.feetX += model.speed * frameSeconds;
  const bool runSafe = planner.RunSafe(*body, frameSeconds + delay);
  const auto later = SafeHold(planner, next, delay, frameSeconds, model.maxHold);
  if (runSafe && later) return Action::None;
  const auto now = SafeHold(planner, *body, delay, frameSeconds, model.maxHold);
  // With no safe jump now, keep running while that is safe: one may open up.
  if (!now && runSafe) return Action::None;
  return Hold(now.value_or(model.maxHold) + frameSeconds);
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
