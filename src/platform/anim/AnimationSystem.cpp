#include "platform/anim/AnimationSystem.h"

#include <algorithm>

#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/World.h"
#include "platform/tween/Tweens.h"

namespace cp {

void AnimationSystem::OnAnimate(World& world) {
  // Players made by a completion listener start advancing next frame; the bound also holds if one leaves.
  const std::size_t count = animations.size();
  for (std::size_t i = 0; i < count && i < animations.size(); ++i) {
    SkeletonAnimation* animation = animations[i];
    if (!animation->IsLive()) continue;
    animation->Advance(animation->useRealTime ? world.clock.realDelta : world.clock.delta);
  }
  if (auto* tweens = world.TryService<Tweens>()) tweens->Update(world.clock.delta);
}

void AnimationSystem::Add(SkeletonAnimation& animation) {
  if (std::find(animations.begin(), animations.end(), &animation) == animations.end())
    animations.push_back(&animation);
}

void AnimationSystem::Remove(SkeletonAnimation& animation) {
  std::erase(animations, &animation);
}

}  // namespace cp
