#include "runner/JumpModel.h"

#include <algorithm>
#include <cmath>

namespace catpack {

void JumpModel::RampAhead(float distance, const std::vector<Ceiling>& ceilings, int frames) {
  speeds.clear();
  float now = speed, ceiling = maxSpeed;
  for (int frame = 0; frame < frames; ++frame) {
    // As the game does each frame: the distance goes on at the speed, the ceiling follows the whole
    // distance, then the speed takes one step if it is below the ceiling.
    distance += now * frameSeconds;
    for (const Ceiling& step : ceilings)
      if (std::floor(distance) > step.above) ceiling = std::max(ceiling, step.maxSpeed);
    if (now < ceiling) now += ramp;
    speeds.push_back(now);
  }
}

float JumpModel::SpeedAt(int frame) const {
  if (!speeds.empty()) return speeds[std::size_t(std::clamp(frame, 0, int(speeds.size()) - 1))];
  if (speed >= maxSpeed) return speed;
  return std::min(maxSpeed, speed + ramp * float(frame + 1));
}

int JumpModel::DelayFrames(float seconds) const {
  // The wait counts the game time of the frames after the one it started in.
  return std::max(1, int(std::ceil(seconds / frameSeconds - 0.01f)));
}

}  // namespace catpack
