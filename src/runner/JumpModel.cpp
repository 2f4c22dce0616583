#include "runner/JumpModel.h"

#include <algorithm>
#include <cmath>

namespace catpack {

float JumpModel::Peak(float hold) const {
  return launchSpeed * hold + launchSpeed * launchSpeed / (2 * gravity);
}

float JumpModel::AirTime(float hold) const {
  return hold + launchSpeed / gravity + std::sqrt(2 * Peak(hold) / gravity);
}

float JumpModel::RiseTime(float height) const {
  if (height <= 0) return 0;
  const float held = launchSpeed * maxHold;
  if (height <= held) return height / launchSpeed;
  const float rest = std::min(height - held, launchSpeed * launchSpeed / (2 * gravity));
  return maxHold +
         (launchSpeed - std::sqrt(std::max(0.0f, launchSpeed * launchSpeed - 2 * gravity * rest))) / gravity;
}

float JumpModel::HoldFor(float distance, float height, float minHold) const {
  constexpr int kSteps = 20;
  for (int i = 0; i <= kSteps; ++i) {
    const float hold = std::max(minHold, maxHold * float(i) / kSteps);
    if (Span(hold) >= distance && Peak(hold) >= height) return hold;
  }
  return std::max(minHold, maxHold);
}

}  // namespace catpack
