/*
 * Turns a touched coin into one more on the session's coin count. Contact with an object tagged
 * Player starts the flight, while the count rises only on contact with an object tagged
 * CoinCollected, which also ends the coin. Nothing links the two steps in code, so kCounterPoint
 * must lead the coin through that catcher.
 */
#include "game/objects/Coin.h"

#include "game/audio/SFXManager.h"
#include "game/session/GameSettings.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/content/Fields.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tweens.h"

namespace catpack {

void Coin::Describe(cp::Fields& fields) {
  fields.Add("skeletonAnimation", &Coin::skeletonAnimation);
  fields.Add("idle", &Coin::idle);
  fields.Add("currentState", &Coin::currentState);
}

void Coin::OnCreate() {
  gameSettings = GetWorld().FindComponent<GameSettings>("GameSettings");
}

void Coin::OnFirstFrame() {
  currentState = "Coin_idle";
  SetObstacleState(currentState);
}

void Coin::OnTriggerBegin(cp::Collider& other) {
  const std::string& tag = other.GetObject().tag;
  // Both tests run: one contact may be with an object that carries either tag.
  if (tag == "Player") {
    // The flag means the sound is still owed. It is cleared even when no SFXManager exists, so
    // several cats running through one coin give one sound at most.
    if (isAudioPlaying)
      if (SFXManager* sfx = SFXManager::sfxInstance) sfx->PlaySFX(sfx->coin, kCoinVolume);
    isAudioPlaying = false;
    FlyToCounter();
  }
  if (tag == "CoinCollected") {
    if (gameSettings) gameSettings->coinCollected += 1;
    GetWorld().Destroy(GetObject());
  }
}

void Coin::FlyToCounter() {
  auto& tweens = GetWorld().Service<cp::Tweens>();
  tweens.ScaleTo(GetObject(), kFlightScale, cp::TweenTiming::Speed(1), cp::Ease::Linear);
  tweens.MoveTo(GetObject(), kCounterPoint, cp::TweenTiming::Default(), cp::Ease::InOutSine);
}

void Coin::SetAnimation(const std::string& animation, bool loop, float timeScale) {
  if (skeletonAnimation) skeletonAnimation->SetAnimation(animation, loop, timeScale);
}

void Coin::SetObstacleState(const std::string& state) {
  // Text that matches no state starts no animation but is still stored below.
  if (state == "Coin_idle") SetAnimation(idle, true, 1);
  currentState = state;
}

}  // namespace catpack
