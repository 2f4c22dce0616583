#include "platform/anim/TrackEntry.h"

#include <algorithm>
#include <cmath>

namespace cp {

TrackEntry::TrackEntry(std::shared_ptr<const Animation> animation, bool loop, float timeScale)
    : animation(std::move(animation)), loop(loop), timeScale(timeScale) {}

float TrackEntry::AnimationTime() const {
  const double duration = animation->duration;
  if (duration <= 0) return 0;
  if (!loop) return static_cast<float>(std::min(trackTime, duration));
  return static_cast<float>(std::fmod(trackTime, duration));
}

int TrackEntry::Advance(float delta) {
  const double step = static_cast<double>(delta) * timeScale;
  if (!std::isfinite(step) || step <= 0) return 0;
  trackTime += step;
  // A looping animation of no length completes on every step.
  const std::int64_t reached =
      (loop && animation->duration <= 0) ? completions + 1 : CompletionsAt(trackTime);
  const std::int64_t fresh = std::clamp<std::int64_t>(reached - completions, 0, kMaxCompletionsPerAdvance);
  completions = reached;
  return static_cast<int>(fresh);
}

std::int64_t TrackEntry::CompletionsAt(double time) const {
  // Frame deltas such as 1/60 s, summed, land a hair short of the exact end; that still counts as the end.
  constexpr double kTolerance = 1e-5;
  time += kTolerance;
  const double duration = animation->duration;
  if (!loop) return time >= duration ? 1 : 0;
  const double cycles = std::floor(time / duration);
  return cycles >= 9e15 ? completions + kMaxCompletionsPerAdvance : static_cast<std::int64_t>(cycles);
}

}  // namespace cp
