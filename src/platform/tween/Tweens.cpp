#include "platform/tween/Tweens.h"

#include <memory>

#include "platform/tween/ObjectTweenTarget.h"

namespace cp {

Tweens::Id Tweens::ScaleTo(Object& object, Vec3 scale, TweenTiming timing, Ease ease, Callback onComplete) {
  return tweener.ScaleTo(std::make_shared<ObjectTweenTarget>(object), scale, timing, ease,
                         std::move(onComplete));
}

Tweens::Id Tweens::MoveTo(Object& object, Vec3 worldPosition, TweenTiming timing, Ease ease,
                          Callback onComplete) {
  return tweener.MoveTo(std::make_shared<ObjectTweenTarget>(object), worldPosition, timing, ease,
                        std::move(onComplete));
}

Tweens::Id Tweens::MoveAxisTo(Object& object, Axes axes, float value, TweenTiming timing, Ease ease,
                              Callback onComplete) {
  return tweener.MoveAxisTo(std::make_shared<ObjectTweenTarget>(object), axes, value, timing, ease,
                            std::move(onComplete));
}

void Tweens::CancelAll(const Object& object) {
  tweener.CancelAll(ObjectTweenTarget::KeyOf(object));
}

}  // namespace cp
