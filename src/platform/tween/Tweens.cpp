/*
 * Forwards tweens on scene objects to a Tweener, wrapping each object in a target from a reusable
 * pool whose reference counts show which targets no tween holds any more.
 */
#include "platform/tween/Tweens.h"

#include <memory>

#include "platform/tween/ObjectTweenTarget.h"

namespace cp {

Tweens::Tweens() {
  targets.reserve(kTargetRoom);
  for (std::size_t i = 0; i < kTargetRoom; ++i) targets.push_back(std::make_shared<ObjectTweenTarget>());
}

std::shared_ptr<TweenTarget> Tweens::TargetFor(Object& object) {
  // A count of 1 means the pool holds the sole reference; rebinding a target still in use would
  // turn a running tween onto another object.
  for (auto& target : targets)
    if (target.use_count() == 1) {
      *target = ObjectTweenTarget(object);
      return target;
    }
  targets.push_back(std::make_shared<ObjectTweenTarget>(object));
  return targets.back();
}

Tweens::Id Tweens::ScaleTo(Object& object, Vec3 scale, TweenTiming timing, Ease ease, Callback onComplete) {
  return tweener.ScaleTo(TargetFor(object), scale, timing, ease, std::move(onComplete));
}

Tweens::Id Tweens::MoveTo(Object& object, Vec3 worldPosition, TweenTiming timing, Ease ease,
                          Callback onComplete) {
  return tweener.MoveTo(TargetFor(object), worldPosition, timing, ease, std::move(onComplete));
}

Tweens::Id Tweens::MoveAxisTo(Object& object, Axes axes, float value, TweenTiming timing, Ease ease,
                              Callback onComplete) {
  return tweener.MoveAxisTo(TargetFor(object), axes, value, timing, ease, std::move(onComplete));
}

void Tweens::CancelAll(const Object& object) {
  // Matching goes by key because two tweens on one object can hold different targets.
  tweener.CancelAll(ObjectTweenTarget::KeyOf(object));
}

}  // namespace cp
