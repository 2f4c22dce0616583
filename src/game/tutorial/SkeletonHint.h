#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace cp {
class SkeletonAnimation;
}

namespace catpack {

// A self-running skeletal hint: it appears (at double speed), loops from 0.5 s, ends from 1.5 s and is
// removed 3 s after its first frame. TapAnim and TapHoldAnim name its states and animations.
class SkeletonHint : public cp::Component {
 public:
  static constexpr float kLoopAfter = 0.5f;
  static constexpr float kEndAfter = 1;
  static constexpr float kRemoveAfter = 3;
  static constexpr float kAppearSpeed = 2;

  cp::SkeletonAnimation* skeletonAnimation = nullptr;
  std::string currentState;

  void OnFirstFrame() override;
  void OnFrame() override;

  // Plays `animation` on track 0, replacing what plays there, at playback speed `timeScale`.
  void SetAnimation(const std::string& animation, bool loop, float timeScale);
  // "…End" plays the end animation once, "…Appear" the appear animation once at double speed, any other
  // text the loop.
  void SetObstacleState(const std::string& state);

 protected:
  // The state texts of one kind of hint, and its three animation references.
  struct States {
    const char* appear;
    const char* loop;
    const char* end;
  };
  struct Animations {
    const std::string& appear;
    const std::string& loop;
    const std::string& end;
  };
  virtual States StateNames() const = 0;
  virtual Animations AnimationNames() const = 0;

 private:
  cp::Routine tapToEnd();
};

}  // namespace catpack
