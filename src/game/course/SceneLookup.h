#pragma once
#include <string>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"

namespace catpack {

// The component T of the active scene object `name`, or null with an error naming who looked and what was
// missing: the scene lacks an object it must have.
template <class T>
T* FindComponentNamed(const cp::Object& seeker, std::string_view name) {
  cp::Object* found = seeker.GetWorld().Find(name);
  T* component = found ? found->Get<T>() : nullptr;
  if (!component)
    cp::Log::Error(seeker.name + ": the scene has no object \"" + std::string(name) +
                   "\" with the component it needs");
  return component;
}

}  // namespace catpack
