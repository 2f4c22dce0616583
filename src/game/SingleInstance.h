#pragma once
#include "platform/core/Object.h"
#include "platform/core/World.h"

namespace catpack {

// The single live instance of a manager: the first one created keeps the slot and survives scene loads; a
// later copy destroys its own object. Returns whether `self` is the live instance.
template <class T>
bool RegisterSingleInstance(T& self, T*& slot) {
  if (slot && slot != &self) {
    self.GetWorld().Destroy(self.GetObject());
    return false;
  }
  slot = &self;
  self.GetWorld().MarkSurvivesLoads(self.GetObject());
  return true;
}

// The live instance goes only with its world; the slot must not keep pointing at it.
template <class T>
void ReleaseSingleInstance(T& self, T*& slot) {
  if (slot == &self) slot = nullptr;
}

}  // namespace catpack
