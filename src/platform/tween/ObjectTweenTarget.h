#pragma once
#include <cstdint>
#include <memory>

#include "platform/core/Ref.h"
#include "platform/tween/TweenTarget.h"

namespace cp {

class Object;

// A scene object as a tween target: its local scale and its world position.
//
// The key is the address of the object's lifetime token. The target holds that token, so the address
// cannot be reused by a later object while any tween on this one is still listed; an object's address
// alone could be.
class ObjectTweenTarget : public TweenTarget {
 public:
  explicit ObjectTweenTarget(Object& object);
  // A target of no object yet, made ahead for a pool that gives it one later.
  ObjectTweenTarget() = default;

  static std::uint64_t KeyOf(const Object& object);

  std::uint64_t Key() const override;
  bool IsAlive() const override { return lifetime && lifetime->alive; }
  Vec3 GetScale() const override;
  void SetScale(Vec3 scale) override;
  Vec3 GetPosition() const override;
  void SetPosition(Vec3 position) override;

 private:
  Object* object = nullptr;
  std::shared_ptr<const Lifetime> lifetime;
};

}  // namespace cp
