/*
 * Runs a hint from appearing to removal without outside control: the first frame starts a routine
 * that switches states on game time, while the frame callback requests the removal. Subclasses
 * supply the state texts and animation names through two virtual calls, so the timing and the
 * choice of animation live here.
 */
#include "game/tutorial/SkeletonHint.h"

#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/World.h"

namespace catpack {

void SkeletonHint::OnFirstFrame() {
  currentState = StateNames().appear;
  SetObstacleState(currentState);
  StartRoutine(tapToEnd());
}

void SkeletonHint::OnFrame() {
  // Renewed every frame; the first request made is the one that removes the hint.
  GetWorld().Destroy(GetObject(), kRemoveAfter);
}

void SkeletonHint::SetAnimation(const std::string& animation, bool loop, float timeScale) {
  if (skeletonAnimation) skeletonAnimation->SetAnimation(animation, loop, timeScale);
}

void SkeletonHint::SetObstacleState(const std::string& state) {
  const States states = StateNames();
  const Animations animations = AnimationNames();
  if (state == states.end)
    SetAnimation(animations.end, false, 1);
  else if (state == states.appear)
    SetAnimation(animations.appear, false, kAppearSpeed);
  else
    SetAnimation(animations.loop, true, 1);
  currentState = state;
}

cp::Routine SkeletonHint::tapToEnd() {
  co_await cp::WaitGameSeconds(kLoopAfter);
  SetObstacleState(StateNames().loop);
  // Counted from the start of the loop, so the end animation begins 0.5 + 1 = 1.5 s after the
  // first frame.
  co_await cp::WaitGameSeconds(kEndAfter);
  SetObstacleState(StateNames().end);
}

}  // namespace catpack
