/*
 * Runs a container that breaks open once enough player colliders touch it. Trigger events raise
 * and lower a counter, OnFrame shows it on a label, and reaching the threshold starts two timed
 * routines: one for the label text, one that releases the cats, shrinks the popup and disables the
 * colliders. What differs between containers comes from kind: threshold, texts, timings, which
 * GameSettings counter is used and which PlayerManager routine releases the cats.
 */
#include "game/objects/CatContainer.h"

#include "game/SceneLookup.h"
#include "game/player/PlayerManager.h"
#include "game/session/GameSettings.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/content/Fields.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"

namespace catpack {

void CatContainer::DescribeCommon(cp::Fields& fields, const char* popupField) {
  fields.Add(popupField, &CatContainer::popup);
  fields.Add("skeletonAnimation", &CatContainer::skeletonAnimation);
  fields.Add("idle", &CatContainer::idle);
  fields.Add("destroyed", &CatContainer::destroyed);
  fields.Add("currentAnimation", &CatContainer::currentAnimation);
  fields.Add("currentState", &CatContainer::currentState);
}

void CatContainer::OnCreate() {
  const cp::World& world = GetWorld();
  hitText = FindComponentNamed<cp::Text>(world, kind.name, kind.hitTextName);
  gameSettings = FindComponentNamed<GameSettings>(world, kind.name, "GameSettings");
  playerManager = FindComponentNamed<PlayerManager>(world, kind.name, "PlayerManager");
}

void CatContainer::OnFirstFrame() {
  currentState = "idle";
  SetObstacleState(currentState);
}

void CatContainer::OnFrame() {
  // flagHitText decides who owns the label: while it is set the count is written every frame, and
  // once cleared the routine's text stays until the routine sets it again. Clearing it also keeps
  // the routine from being started anew each frame at the threshold.
  if (flagHitText) {
    ShowCount();
    if (Counter() == kind.threshold) {
      StartRoutine(ChangeHitText());
      flagHitText = false;
    }
  }
  if (GetObject().Position().x < kRemoveLeftOfX) GetWorld().Destroy(GetObject());
}

// With a threshold of 3, the first two colliders only count and the third starts the break. A
// fourth before the reset makes 4, is cut back to 3 and starts another DestroyContainer. The cut
// keeps the equality test in OnFrame true.
void CatContainer::OnTriggerBegin(cp::Collider& other) {
  if (other.GetObject().tag != "Player") return;
  int& counter = Counter();
  counter += 1;
  if (counter < kind.threshold) return;
  counter = kind.threshold;
  SetObstacleState("destroyed");
  StartRoutine(DestroyContainer());
}

void CatContainer::OnTriggerEnd(cp::Collider& other) {
  // May go below 0 after an unmatched end; GameSettings raises it back each frame.
  if (other.GetObject().tag == "Player") Counter() -= 1;
}

void CatContainer::SetAnimation(const std::string& animation, bool loop, float timeScale) {
  // Asking for the current animation again does nothing, so repeated breaks do not restart the
  // break animation.
  if (animation == currentAnimation) return;
  if (skeletonAnimation) skeletonAnimation->SetAnimation(animation, loop, timeScale);
  currentAnimation = animation;
}

void CatContainer::SetObstacleState(const std::string& state) {
  if (state == "destroyed")
    SetAnimation(destroyed, false, kind.breakTimeScale);
  else
    SetAnimation(idle, true, 1);
  currentState = state;
}

// Returns a reference into GameSettings, so containers whose kind names the same counter share one
// count. Without GameSettings the fallback keeps callers working on a valid integer.
int& CatContainer::Counter() {
  return gameSettings ? gameSettings->*kind.counter : detachedCounter;
}

void CatContainer::ShowCount() {
  if (hitText) hitText->text = std::to_string(Counter()) + kind.counterSuffix;
}

// Waits as long as DestroyContainer does before its own work, so the release text appears around
// the time the counter is reset. When the count returns to the label, it starts from the reset
// value plus any later touches.
cp::Routine CatContainer::ChangeHitText() {
  co_await cp::WaitGameSeconds(kBreakDelay);
  if (hitText) hitText->text = kind.releaseText;
  co_await cp::WaitGameSeconds(kind.releaseTextSeconds);
  flagHitText = true;
}

cp::Routine CatContainer::DestroyContainer() {
  co_await cp::WaitGameSeconds(kBreakDelay);
  // Every break that got this far shrinks and switches off again; the cats come once. The release belongs
  // to this container, so it ends if the container goes first.
  if (spawning && playerManager) Release();
  // Cleared even when PlayerManager is missing, so later breaks do not attempt a release either.
  spawning = false;
  if (popup) ShrinkPopup();
  Counter() = 0;
  SwitchOffColliders();
}

void CatContainer::Release() {
  // Calls through a member pointer, so playerManager must not be null; DestroyContainer tests it
  // first.
  StartRoutine((playerManager->*kind.release)());
}

void CatContainer::ShrinkPopup() {
  GetWorld().Service<cp::Tweens>().ScaleTo(*popup, {0, 0, 1}, cp::TweenTiming::Speed(1), cp::Ease::Linear);
}

// Handles either collider shape, both or neither.
void CatContainer::SwitchOffColliders() {
  if (auto* box = Get<cp::BoxCollider>()) box->SetEnabled(false);
  if (auto* circle = Get<cp::CircleCollider>()) circle->SetEnabled(false);
}

}  // namespace catpack
