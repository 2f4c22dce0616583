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
T* FindComponentNamed(const cp::World& world, std::string_view seeker, std::string_view name) {
  T* component = world.FindComponent<T>(name);
  if (!component)
    cp::Log::Error(std::string(seeker) + ": the scene has no object \"" + std::string(name) +
                   "\" with the component it needs");
  return component;
}

template <class T>
T* FindComponentNamed(const cp::Object& seeker, std::string_view name) {
  return FindComponentNamed<T>(seeker.GetWorld(), seeker.name, name);
}

}  // namespace catpack
