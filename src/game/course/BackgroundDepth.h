#pragma once
#include <string>

#include "game/session/GameSettings.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"

namespace catpack {

// How far a background element at `depth` moves left in `delta` game seconds: deeper is slower.
inline float BackgroundShift(float depth, float delta) {
  return GameSettings::bgSpeed / depth * delta;
}

// A depth that is not positive would stop the element or throw it off to infinity; such content is reported
// and the element scrolls at depth 1 instead.
inline float UsableDepth(const cp::Object& owner, const char* component, float depth) {
  if (depth > 0) return depth;
  cp::Log::Error(owner.name + "/" + component + ".depth: must be above 0, got " + std::to_string(depth) +
                 "; using 1");
  return 1;
}

}  // namespace catpack
