#pragma once
#include <functional>
#include <string_view>
#include <vector>

#include "platform/anim/SkeletonCache.h"
#include "platform/core/EngineSystem.h"

namespace cp {

class SkeletonAnimation;

// Advances skeletal animations and tweens at the animation step of the frame (after routines, before
// destroys take effect).
//
// Set-up in a frontend, before the scene is built (players register with the system at their creation):
//   world.AddSystem(animationSystem);
//   world.Provide(animationSystem);
//   world.Provide<Tweens>(tweens);
// The system must outlive the world's objects. Each frame every live SkeletonAnimation advances, in creation
// order, by the frame's game delta (real delta where it is set to real time); then the provided Tweens
// advance by game delta, so they stand still at time scale 0.
class AnimationSystem : public EngineSystem {
 public:
  void OnAnimate(World& world) override;

  void Add(SkeletonAnimation& animation);
  void Remove(SkeletonAnimation& animation);

  // Loaded skeletons, shared by every player in the world.
  SkeletonCache& Skeletons() { return cache; }

  // Hears every animation a player starts on track 0 (for traces).
  using PlayObserver =
      std::function<void(const SkeletonAnimation& player, std::string_view animation, bool loop)>;
  void SetPlayObserver(PlayObserver observer) { playObserver = std::move(observer); }
  void Played(const SkeletonAnimation& player, std::string_view animation, bool loop) const {
    if (playObserver) playObserver(player, animation, loop);
  }

 private:
  PlayObserver playObserver;
  std::vector<SkeletonAnimation*> animations;  // creation order
  SkeletonCache cache;
};

}  // namespace cp
