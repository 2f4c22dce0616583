#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/tween/Easing.h"
#include "platform/tween/TweenTiming.h"
#include "platform/tween/Tweener.h"

namespace cp {

class Object;

// The game's tweens on scene objects: scale-to (the object's local scale) and move-to (its world position),
// with the rules of Tweener: one scale and one move tween per object, an identical repeat request is
// dropped, a different one replaces the running tween.
//
// Tweens count game time: the animation system advances them by the frame's game delta, so they stand
// still while the time scale is 0 and resume with it. A tween on an object that has been destroyed is
// dropped without touching the object and without its completion callback.
//
// Provide it to the world (world.Provide<Tweens>(tweens)); see AnimationSystem for the set-up.
class Tweens {
 public:
  using Id = Tweener::Id;
  using Axes = Tweener::Axes;
  using Callback = Tweener::Callback;

  Tweens();

  Id ScaleTo(Object& object, Vec3 scale, TweenTiming timing, Ease ease = Ease::Linear,
             Callback onComplete = {});
  Id MoveTo(Object& object, Vec3 worldPosition, TweenTiming timing = TweenTiming::Default(),
            Ease ease = Ease::Linear, Callback onComplete = {});
  // Moves the world coordinates in `axes` to `value`, leaving the others alone.
  Id MoveAxisTo(Object& object, Axes axes, float value, TweenTiming timing = TweenTiming::Default(),
                Ease ease = Ease::Linear, Callback onComplete = {});

  void Update(float gameDelta) { tweener.Update(gameDelta); }

  void Cancel(Id id) { tweener.Cancel(id); }
  // Stops every tween on the object, without callbacks.
  void CancelAll(const Object& object);
  bool IsRunning(Id id) const { return tweener.IsRunning(id); }
  std::size_t RunningCount() const { return tweener.RunningCount(); }

 private:
  // A target for `object`: one made before that no tween holds any more, or a new one.
  std::shared_ptr<TweenTarget> TargetFor(Object& object);

  // Targets made up front: more objects than a busy scene ever tweens at once.
  static constexpr std::size_t kTargetRoom = 64;

  Tweener tweener;
  std::vector<std::shared_ptr<class ObjectTweenTarget>> targets;  // reused, so tweens take no new memory
};

}  // namespace cp
