#include "platform/core/Component.h"

#include "platform/core/Object.h"
#include "platform/core/World.h"

namespace cp {

World& Component::GetWorld() const {
  return object->GetWorld();
}

void Component::UpdateLive() {
  live = enabled && object->ActiveInHierarchy() && !object->Destroying();
  // One waiting for its first frame may start in the next pass.
  if (live && created && !started) object->GetWorld().firstFramesDue = true;
}

void Component::StartRoutine(Routine routine) {
  GetWorld().StartRoutine(*object, std::move(routine));
}

void Component::Invoke(std::function<void()> call, float gameSeconds) {
  GetWorld().Invoke(*object, std::move(call), gameSeconds);
}

}  // namespace cp
