/*
 * Plays out the taking of a fish: idle until an object tagged Player touches it, then collected
 * and removed. The contact handler sets the collect state, closes the box collider and schedules
 * the removal.
 */
#include "game/objects/Fish.h"

#include "platform/anim/SkeletonAnimation.h"
#include "platform/content/Fields.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"

namespace catpack {

void Fish::Describe(cp::Fields& fields) {
  fields.Add("skeletonAnimation", &Fish::skeletonAnimation);
  fields.Add("idle", &Fish::idle);
  fields.Add("collect", &Fish::collect);
  fields.Add("currentState", &Fish::currentState);
}

void Fish::OnFirstFrame() {
  currentState = kIdleState;
  SetObstacleState(currentState);
}

void Fish::OnTriggerBegin(cp::Collider& other) {
  if (other.GetObject().tag != "Player") return;
  SetObstacleState(kCollectState);
  if (auto* box = Get<cp::BoxCollider>()) box->SetEnabled(false);
  // At time scale 2, the 0.5 second delay shows one second of the collect animation.
  GetWorld().Destroy(GetObject(), kRemovalDelay);
}

void Fish::SetAnimation(const std::string& animation, bool loop, float timeScale) {
  if (skeletonAnimation) skeletonAnimation->SetAnimation(animation, loop, timeScale);
}

void Fish::SetObstacleState(std::string_view state) {
  if (state == kCollectState)
    SetAnimation(collect, false, kCollectTimeScale);
  else
    SetAnimation(idle, true, 1);
  // On the first frame the argument views currentState itself; comparing first avoids assigning
  // the string from its own buffer.
  if (currentState != state) currentState = state;
}

}  // namespace catpack
