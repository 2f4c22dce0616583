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

// What bombs, drones and scooters share: an idle loop from the first frame, and on a qualifying contact with
// a cat the hit sounds, the explosion played once and the removal half a second later. A later qualifying
// contact repeats all of it; the first scheduled removal still comes first.
class Hazard : public cp::Component {
 public:
  static constexpr float kRemovalDelay = 0.5f;
  static constexpr float kCatDieVolume = 0.1f;
  static constexpr float kBombVolume = 0.05f;
  static constexpr float kExplosionTimeScale = 2;

  cp::SkeletonAnimation* skeletonAnimation = nullptr;
  std::string idle;
  std::string explosion;
  std::string currentState;

  void OnFirstFrame() override;
  void OnTriggerBegin(cp::Collider& other) override;

  // Starts `animation` from its beginning on track 0, even when it is playing already.
  void SetAnimation(const std::string& animation, bool loop, float timeScale);
  // The explosion state plays the explosion once; any other text loops the idle animation.
  void SetObstacleState(std::string_view state);

 protected:
  struct States {
    const char* initial;
    const char* explosion;
  };
  explicit Hazard(States states);
  static void DescribeCommon(cp::Fields& fields);

  // Which of a cat's colliders set the hazard off: by default any collider of an object tagged "Player".
  virtual bool AcceptsContact(const cp::Collider& other) const;
  // The collider the hazard itself switches off when it goes off; none by default.
  virtual void SwitchOffCollider() {}

 private:
  void GoOff();

  States states;
};

}  // namespace catpack
