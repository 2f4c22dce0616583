#include "platform/core/Component.h"

#include "platform/core/Object.h"
#include "platform/core/World.h"

namespace cp {

World& Component::GetWorld() const {
  return object->GetWorld();
}

void Component::UpdateLive() {
  live = enabled && object->ActiveInHierarchy() && !object->Destroying();
}

void Component::StartRoutine(Routine routine) {
  GetWorld().StartRoutine(*object, std::move(routine));
}

void Component::Invoke(std::function<void()> call, float gameSeconds) {
  GetWorld().Invoke(*object, std::move(call), gameSeconds);
}

}  // namespace cp
