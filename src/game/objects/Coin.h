#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace cp {
class Collider;
class Fields;
class SkeletonAnimation;
}  // namespace cp

namespace catpack {

class GameSettings;

// A coin: the first cat that touches it plays the coin sound; every cat contact sends it shrinking towards
// the coin counter, and it counts when it meets the catcher tagged "CoinCollected" on the way.
class Coin : public cp::Component {
 public:
  static inline const cp::Vec3 kCounterPoint{-16, 8, 0};
  static inline const cp::Vec3 kFlightScale{0.2f, 0.2f, 1};
  static constexpr float kCoinVolume = 0.1f;

  cp::SkeletonAnimation* skeletonAnimation = nullptr;
  std::string idle;
  std::string currentState;

  static void Describe(cp::Fields& fields);
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnTriggerBegin(cp::Collider& other) override;

  void SetAnimation(const std::string& animation, bool loop, float timeScale);
  // "Coin_idle" loops the idle animation; any other text plays nothing.
  void SetObstacleState(const std::string& state);

 private:
  void FlyToCounter();

  GameSettings* gameSettings = nullptr;
  bool isAudioPlaying = true;
};

}  // namespace catpack
