#include "runner/JumpModel.h"

#include <algorithm>
#include <cmath>

namespace catpack {

void JumpModel::RampAhead(float distance, const std::vector<Ceiling>& ceilings, int frames) {
  speeds.clear();
  speeds.reserve(std::size_t(std::max(frames, 0)));
  float now = speed, ceiling = maxSpeed, highest = maxSpeed;
  for (const Ceiling& step : ceilings) highest = std::max(highest, step.maxSpeed);
  for (int frame = 0; frame < frames; ++frame) {
    // At or above every ceiling the speed stays as it is.
    if (now >= highest) {
      speeds.resize(std::size_t(frames), now);
      return;
    }
    // As the game does each frame: the distance goes on at the speed, the ceiling follows the whole
    // distance, then the speed takes one step if it is below the ceiling.
    distance += now * frameSeconds;
    const float whole = std::floor(distance);
    for (const Ceiling& step : ceilings)
      if (whole > step.above) ceiling = std::max(ceiling, step.maxSpeed);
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
