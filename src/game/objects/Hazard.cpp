/*
 * Runs the life that hazards share, from the idle loop through the explosion to removal. A contact
 * goes through AcceptsContact, and GoOff then does the rest in one call. Subclasses bend this at
 * two virtual points, which contact counts and which collider closes, and supply their state names
 * through the constructor.
 */
#include "game/objects/Hazard.h"

#include <algorithm>
#include <cstring>

#include "game/audio/SFXManager.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/content/Fields.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"

namespace catpack {

// The state text has room for either state from the start, so that going off takes no heap memory.
Hazard::Hazard(States states) : states(states) {
  currentState.reserve(std::max(std::strlen(states.initial), std::strlen(states.explosion)));
}

void Hazard::DescribeCommon(cp::Fields& fields) {
  fields.Add("skeletonAnimation", &Hazard::skeletonAnimation);
  fields.Add("idle", &Hazard::idle);
  fields.Add("explosion", &Hazard::explosion);
  fields.Add("currentState", &Hazard::currentState);
}

void Hazard::OnFirstFrame() {
  currentState = states.initial;
  SetObstacleState(currentState);
}

void Hazard::OnTriggerBegin(cp::Collider& other) {
  if (AcceptsContact(other)) GoOff();
}

bool Hazard::AcceptsContact(const cp::Collider& other) const {
  return other.GetObject().tag == "Player";
}

void Hazard::SetAnimation(const std::string& animation, bool loop, float timeScale) {
  if (skeletonAnimation) skeletonAnimation->SetAnimation(animation, loop, timeScale);
}

void Hazard::SetObstacleState(std::string_view state) {
  // This compares the characters, not the pointers, so equal text from any source selects the
  // explosion.
  if (state == states.explosion)
    SetAnimation(explosion, false, kExplosionTimeScale);
  else
    SetAnimation(idle, true, 1);
  // OnFirstFrame passes currentState itself, so the view may point into this string; the test
  // skips that self-assignment.
  if (currentState != state) currentState = state;
}

void Hazard::GoOff() {
  if (SFXManager* sfx = SFXManager::sfxInstance) {
    sfx->PlaySFX(sfx->catDie, kCatDieVolume);
    sfx->PlaySFX(sfx->bomb, kBombVolume);
  }
  SetObstacleState(states.explosion);
  SwitchOffCollider();
  // The object outlives the contact by 0.5 seconds, enough for one second of the explosion at time
  // scale 2.
  GetWorld().Destroy(GetObject(), kRemovalDelay);
}

}  // namespace catpack
