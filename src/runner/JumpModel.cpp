#include "runner/JumpModel.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace catpack {

void JumpModel::RampAhead(float distance, const std::vector<Ceiling>& ceilings, int frames) {
  speeds.resize(std::size_t(std::max(frames, 0)));
  fastest = 0;
  float now = speed, ceiling = maxSpeed, highest = maxSpeed;
  for (const Ceiling& step : ceilings) highest = std::max(highest, step.maxSpeed);
  // The whole distance the ceiling was last worked out for: it only moves on with it.
  float whole = -std::numeric_limits<float>::infinity();
  for (int frame = 0; frame < frames; ++frame) {
    // At or above every ceiling the speed stays as it is.
    fastest = std::max(fastest, std::fabs(now));
    if (now >= highest) {
      std::fill(speeds.begin() + frame, speeds.end(), now);
      return;
    }
    // As the game does each frame: the distance goes on at the speed, the ceiling follows the whole
    // distance, then the speed takes one step if it is below the ceiling.
    distance += now * frameSeconds;
    if (distance >= whole + 1 || distance < whole) {
      whole = std::floor(distance);
      for (const Ceiling& step : ceilings)
        if (whole > step.above) ceiling = std::max(ceiling, step.maxSpeed);
    }
    if (now < ceiling) now += ramp;
    speeds[std::size_t(frame)] = now;
  }
  if (!speeds.empty()) fastest = std::max(fastest, std::fabs(speeds.back()));
}

float JumpModel::SpeedUnplanned(int frame) const {
  if (speed >= maxSpeed) return speed;
  return std::min(maxSpeed, speed + ramp * float(frame + 1));
}

float JumpModel::Fastest() const {
  if (!speeds.empty()) return fastest;
  // Without a ramp worked out ahead the speed climbs to the ceiling, or stays where it is above it.
  if (ramp < 0) return std::numeric_limits<float>::infinity();
  return std::max(std::fabs(speed), std::fabs(maxSpeed));
}

int JumpModel::DelayFrames(float seconds) const {
  // The wait counts the game time of the frames after the one it started in.
  return std::max(1, int(std::ceil(seconds / frameSeconds - 0.01f)));
}

}  // namespace catpack
