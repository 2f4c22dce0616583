#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonPose.h"
#include "platform/anim/TrackEntry.h"
#include "platform/core/Component.h"

namespace cp {

class AnimationSystem;
class Fields;

// Plays one skeleton on a scene object, on track 0. The skeleton is the asset `skeleton` of the world's
// content library ("cat" is assets/skeletons/cat.json), loaded at creation through the animation system's
// cache; `skin` picks a tint set and `startAnimation` (if set) starts playing at creation with `loop`. The
// animation system advances it each frame while it is live, by game time or, with `useRealTime`, by real
// time (so it moves while the game is frozen at time scale 0).
//
// A skeleton that cannot be loaded is logged at creation, naming the object and the asset; the component
// then plays nothing and every call below is harmless.
class SkeletonAnimation : public Component {
 public:
  using Listener = TrackEntry::Listener;

  std::string skeleton;
  std::string skin;
  std::string startAnimation;
  bool loop = true;
  bool useRealTime = false;

  static void Describe(Fields& fields);
  void OnCreate() override;
  void OnDestroyed() override;
  ~SkeletonAnimation() override;

  // Starts `name` from its beginning on track 0, replacing what plays there (also the same animation), and
  // gives the new entry `timeScale`. Returns the entry, or null (logged) for an unknown animation.
  std::shared_ptr<TrackEntry> SetAnimation(std::string_view name, bool loop, float timeScale = 1);
  // The entry playing on track 0, or null.
  std::shared_ptr<TrackEntry> Current() const;
  // Called with the finished entry at each completion on track 0 (a looping entry completes every cycle),
  // after that entry's own listener. May start another animation.
  void SetCompleteListener(Listener listener) { onComplete = std::move(listener); }

  // The player, or null when the skeleton could not be loaded.
  AnimationState* State();
  // The pose to draw; empty when nothing is loaded.
  SkeletonPose Pose();

  // One animation step of `delta` seconds of this component's clock (called by the animation system).
  void Advance(float delta);

 private:
  bool Load();
  void Deliver(const TrackEntry& entry);
  std::string Where() const;

  std::optional<AnimationState> state;
  Listener onComplete;
  AnimationSystem* system = nullptr;
  bool loadTried = false;
};

}  // namespace cp
