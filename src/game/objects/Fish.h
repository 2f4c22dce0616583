#pragma once
#include <string>
#include <string_view>

#include "platform/core/Component.h"

namespace cp {
class Collider;
class Fields;
class SkeletonAnimation;
}  // namespace cp

namespace catpack {

// A fish: the first cat that touches it takes it (the cat's side adds the new cat); the fish plays its
// collect animation, switches its box collider off so no other cat can take it, and goes half a second later.
class Fish : public cp::Component {
 public:
  static constexpr float kRemovalDelay = 0.5f;
  static constexpr float kCollectTimeScale = 2;
  static constexpr std::string_view kIdleState = "Fish_Idle";
  static constexpr std::string_view kCollectState = "Fish_Collect";

  cp::SkeletonAnimation* skeletonAnimation = nullptr;
  std::string idle;
  std::string collect;
  std::string currentState;

  // The state text has room for either state from the start, so that a cat taking the fish takes no heap
  // memory.
  Fish() { currentState.reserve(kCollectState.size()); }

  static void Describe(cp::Fields& fields);
  void OnFirstFrame() override;
  void OnTriggerBegin(cp::Collider& other) override;

  void SetAnimation(const std::string& animation, bool loop, float timeScale);
  // "Fish_Collect" plays the collect animation once; any other text loops the idle animation.
  void SetObstacleState(std::string_view state);
};

}  // namespace catpack
