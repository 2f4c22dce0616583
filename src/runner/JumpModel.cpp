#include "runner/JumpModel.h"

#include <algorithm>
#include <cmath>

namespace catpack {

float JumpModel::SpeedAt(int frame) const {
  if (speed >= maxSpeed) return speed;
  return std::min(maxSpeed, speed + ramp * float(frame + 1));
}

int JumpModel::DelayFrames(float seconds) const {
  // The wait counts the game time of the frames after the one it started in.
  return std::max(1, int(std::ceil(seconds / frameSeconds - 0.01f)));
}

}  // namespace catpack
