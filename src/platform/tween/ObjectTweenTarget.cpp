/*
 * Forwards reads and writes to a scene object through a raw pointer, so callers must check IsAlive
 * first; holding the token does not keep the object alive.
 */
#include "platform/tween/ObjectTweenTarget.h"

#include "platform/core/Object.h"

namespace cp {

ObjectTweenTarget::ObjectTweenTarget(Object& object) : object(&object), lifetime(object.LifetimeToken()) {}

// Gives the same number as Key() without needing an adapter.
std::uint64_t ObjectTweenTarget::KeyOf(const Object& object) {
  return reinterpret_cast<std::uintptr_t>(object.LifetimeToken().get());
}

std::uint64_t ObjectTweenTarget::Key() const {
  return reinterpret_cast<std::uintptr_t>(lifetime.get());
}

Vec3 ObjectTweenTarget::GetScale() const {
  return object->LocalScale();
}

void ObjectTweenTarget::SetScale(Vec3 scale) {
  object->SetLocalScale(scale);
}

Vec3 ObjectTweenTarget::GetPosition() const {
  return object->Position();
}

void ObjectTweenTarget::SetPosition(Vec3 position) {
  object->SetPosition(position);
}

}  // namespace cp
