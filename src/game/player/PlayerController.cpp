/*
 * Drives one cat: it appears, runs up to its place, jumps by touch, takes fish and dies on
 * hazards. OnFrame refreshes the ground test first, because both the run state and the start of a
 * jump depend on it. Jumps, the appearance and death are routines that wait in game time, so they
 * can resume after the cat's state has changed. Animation changes go through SetCharacterState,
 * which also records the state that the completion handler reads.
 */
#include "game/player/PlayerController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/SceneLookup.h"
#include "game/audio/VibrationManager.h"
#include "game/player/PlayerManager.h"
#include "game/session/GameSettings.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/content/Fields.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/tween/Tweens.h"

namespace catpack {

namespace {

// The box collider while running (full height) and while jumping (legs tucked in).
constexpr cp::Vec2 kRunOffset{1.44937f, -0.1475892f};
constexpr cp::Vec2 kRunSize{1.567425f, 2.557514f};
// The lower edge is offset minus half the height: about -1.43 when running and -0.33 here. The
// upper edge stays near 1.1, so only the legs are drawn in.
constexpr cp::Vec2 kJumpOffset{1.44937f, 0.3660492f};
constexpr cp::Vec2 kJumpSize{1.567425f, 1.4f};

}  // namespace

void PlayerController::Describe(cp::Fields& f) {
  f.Add("jumpForce", &PlayerController::jumpForce);
  f.Add("feetPos", &PlayerController::feetPos);
  f.Add("checkRadius", &PlayerController::checkRadius);
  f.Add("whatIsGround", &PlayerController::whatIsGround);
  f.Add("jumpTime", &PlayerController::jumpTime);
  f.Add("t", &PlayerController::t);
  f.Add("playerSpeed", &PlayerController::playerSpeed);
  f.Add("xPos", &PlayerController::xPos);
  f.Add("skeletonAnimation", &PlayerController::skeletonAnimation);
  f.Add("run", &PlayerController::run);
  f.Add("jumpUp", &PlayerController::jumpUp);
  f.Add("jumpDown", &PlayerController::jumpDown);
  f.Add("die", &PlayerController::die);
  f.Add("appear", &PlayerController::appear);
  f.Add("timeScaleOfRunAnim", &PlayerController::timeScaleOfRunAnim);
}

void PlayerController::OnCreate() {
  rb = Get<cp::RigidBody>();
  catCollider = Get<cp::BoxCollider>();
  playerManager = FindComponentNamed<PlayerManager>(GetObject(), "PlayerManager");
  // Without GameSettings the cat still runs, but HandleTouch never starts a jump and fish go
  // uncounted.
  gameSettings = FindComponentNamed<GameSettings>(GetObject(), "GameSettings");
  ReportMissingParts();
}

void PlayerController::ReportMissingParts() const {
  // A cat without these still runs, but it cannot jump, land, change shape or show its state.
  const std::pair<const void*, const char*> parts[] = {{rb, "a RigidBody on the cat"},
                                                       {catCollider, "a BoxCollider on the cat"},
                                                       {feetPos, "feetPos"},
                                                       {skeletonAnimation, "skeletonAnimation"}};
  for (const auto& [part, what] : parts)
    if (!part) cp::Log::Error(GetObject().name + "/PlayerController: " + what + " is missing");
}

void PlayerController::OnFirstFrame() {
  currentState = "Appear";
  SetCharacterState("Appear");
  StartRoutine(AppearThenRun());
}

// OnFrame sets the run state only once isAppearing is false, so a cat that is already on the
// ground keeps its appear animation for this half second.
cp::Routine PlayerController::AppearThenRun() {
  co_await cp::WaitGameSeconds(0.5f);
  currentState = "Run";
  SetCharacterState("Run");
  isAppearing = false;
}

void PlayerController::OnFrame() {
  CheckGround();
  // A dead cat takes no touch and does not run; returning here also keeps the run state from
  // replacing its death animation.
  if (isDead) return;
  if (isGrounded && !isAppearing) {
    SetCharacterState("run");
    SetColliderShape(kRunOffset, kRunSize);
  }
  const cp::Input& input = GetWorld().Service<cp::Input>();
  if (input.TouchCount() >= 1) HandleTouch(input.GetTouch(0));
  RunForward();
}

void PlayerController::CheckGround() {
  // Without feetPos the circle is centred on the cat's own position.
  const cp::Vec2 feet = feetPos ? feetPos->Position().XY() : GetObject().Position().XY();
  auto& physics = GetWorld().Service<cp::PhysicsWorld>();
  isGrounded = physics.OverlapsCircle(feet, checkRadius, std::uint32_t(whatIsGround));
}

void PlayerController::HandleTouch(const cp::Touch& touch) {
  const float delta = GetWorld().clock.delta;
  // A jump starts only on the ground, on the frame the finger lands.
  if (isGrounded && gameSettings && !gameSettings->isPausing && GameSettings::isTutorialPlay &&
      touch.phase == cp::TouchPhase::Began) {
    StartRoutine(Jumping());
    isJumping = true;
    jumpTimeCounter = jumpTime;
    firstTouchPosition = touch.position;
  }
  // Holding renews the upward velocity until the jump time is used up.
  const float wander = (touch.position - firstTouchPosition).Length();
  // With jumpTime 0.25 and frames of 0.0625 seconds, a still finger renews the jump on four
  // frames, the landing frame included, and the fifth ends the hold. Sliding TOUCH_DISTANCE or
  // more from where the jump began ends it early.
  if (isJumping && wander < TOUCH_DISTANCE) {
    if (jumpTimeCounter > 0) {
      StartRoutine(Jumping());
      jumpTimeCounter -= delta;
    } else {
      isJumping = false;
    }
  }
  // A cancelled touch ends the hold too: it never reports an end of its own.
  const bool lifted = touch.phase == cp::TouchPhase::Ended || touch.phase == cp::TouchPhase::Cancelled;
  if (wander >= TOUCH_DISTANCE || lifted) isJumping = false;
}

void PlayerController::RunForward() {
  // xPos is a line to catch up with, not a clamp: a cat behind it runs forward again, and the last
  // step may pass it by less than playerSpeed times delta.
  if (GetObject().Position().x < xPos) GetObject().Translate({playerSpeed * GetWorld().clock.delta, 0, 0});
}

void PlayerController::SetColliderShape(cp::Vec2 offset, cp::Vec2 size) {
  if (!catCollider) return;
  catCollider->offset = offset;
  catCollider->size = size;
}

cp::Routine PlayerController::Jumping() {
  if (isDead) co_return;
  // Only the size of t matters, so -0.1 waits as long as 0.1.
  co_await cp::WaitGameSeconds(std::abs(t));
  // This replaces the velocity instead of adding to it, so repeated calls during a hold keep the
  // rise at jumpForce and do not build up speed.
  if (rb) rb->SetVelocity({0, jumpForce});
  SetColliderShape(kJumpOffset, kJumpSize);
  SetCharacterState("Jump_Up");
}

void PlayerController::SetAnimation(const std::string& animation, bool loop, float timeScale) {
  // OnFrame asks for the run animation on every grounded frame; without this return it would
  // restart each time and never get past its beginning.
  if (animation == currentAnimation) return;
  if (skeletonAnimation) {
    if (auto entry = skeletonAnimation->SetAnimation(animation, loop, timeScale))
      entry->SetCompleteListener([this](const cp::TrackEntry& done) { AnimationEntry_Complete(done); });
  }
  currentAnimation = animation;
}

void PlayerController::SetCharacterState(const std::string& state) {
  if (state == "Jump_Up")
    SetAnimation(jumpUp, false, 1);
  else if (state == "Jump_Down")
    SetAnimation(jumpDown, false, 0.75f);
  else if (state == "die")
    SetAnimation(die, true, 10);
  else if (state == "Appear")
    SetAnimation(appear, false, 2);
  else
    SetAnimation(run, true, timeScaleOfRunAnim);
  // The state is stored even when SetAnimation returned early, and text that matches no branch is
  // kept too, although it plays the run animation.
  currentState = state;
}

// Chains the rise into the fall for a living cat. A routine that was waiting when the cat died can
// still set Jump_Up or Run over the death state; when that animation completes, the second test
// brings the death animation back.
void PlayerController::AnimationEntry_Complete(const cp::TrackEntry&) {
  if (!isDead && currentState == "Jump_Up") SetCharacterState("Jump_Down");
  if (isDead && (currentState == "Jump_Up" || currentState == "Run" || currentState == "Appear"))
    SetCharacterState("die");
}

void PlayerController::OnTriggerBegin(cp::Collider& other) {
  const std::string& tag = other.GetObject().tag;
  if (tag == "Fish") {
    other.SetEnabled(false);  // one fish, one cat
    if (gameSettings) gameSettings->fishCollected += 1;
    if (playerManager) StartRoutine(playerManager->SpawnOneCat());
  }
  // The test comes after the fish branch, so a revived cat still collects fish while hazards leave
  // it unharmed.
  if (isRevived) return;
  const bool hazard =
      tag == "Bomb" || tag == "Drone" || (tag == "Scooter" && other.Kind() == cp::ColliderKind::Circle);
  // A scooter's box collider ends here without harm to the cat; only its circle kills.
  if (!hazard) return;
  other.SetEnabled(false);  // one hazard, one cat
  if (VibrationManager::vibrationInstance) VibrationManager::vibrationInstance->Vibrating();
  StartRoutine(DestroyCats());
}

cp::Routine PlayerController::DestroyCats() {
  cp::Object& self = GetObject();
  // Set before anything else, so that OnFrame, and any Jumping routine that starts from now on,
  // leaves the cat alone.
  isDead = true;
  SetCharacterState("die");
  // A kinematic body no longer falls under gravity, which would work against the upward tween
  // below.
  if (rb) rb->SetKinematic(true);
  playerSpeed = 0;
  // A jump already waiting out its delay reads jumpForce when it resumes, so zero here stops it
  // from lifting the dead cat.
  jumpForce = 0;
  if (catCollider) catCollider->SetEnabled(false);
  // The cat leaves the pack at once, not after the wait, so code that takes the front of cloneList
  // as the lead, such as CatchTheCats, moves on to the next cat.
  if (playerManager) std::erase(playerManager->cloneList, &self);

  // Float up while growing.
  auto& tweens = GetWorld().Service<cp::Tweens>();
  tweens.ScaleTo(self, {1.5f, 1.5f, 1}, cp::TweenTiming::Speed(1), cp::Ease::Linear);
  tweens.MoveAxisTo(self, cp::Tweens::Axes::Y, self.Position().y + 5, cp::TweenTiming::Default(),
                    cp::Ease::InOutExpo);

  co_await cp::WaitGameSeconds(1);
  // The cat is queued only after a second of floating; the list receives a plain pointer, so the
  // object must still exist at this point.
  if (playerManager) playerManager->cloneListToDestroy.push_back(&self);
}

}  // namespace catpack
