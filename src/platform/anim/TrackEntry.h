#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/anim/Animation.h"

namespace cp {

// One animation started on a track: its looping, its own time scale and how far it has played.
//
// Completion: a looping entry completes once at the end of every cycle; a non-looping one completes
// once, when it reaches its end, and then holds its last frame. Every cycle counts, even when one
// Advance spans several (up to kMaxCompletionsPerAdvance); an animation of zero length completes once
// per Advance when looping, once in all otherwise. A time within 10 µs of a cycle's end counts as the end,
// so summed frame deltas (50 × 0.01 s) complete on the frame they should.
class TrackEntry {
 public:
  using Listener = std::function<void(const TrackEntry&)>;
  static constexpr int kMaxCompletionsPerAdvance = 1000;

  TrackEntry(std::shared_ptr<const Animation> animation, bool loop, float timeScale);

  const std::string& Name() const { return animation->name; }
  const Animation& GetAnimation() const { return *animation; }
  bool Loop() const { return loop; }
  float TimeScale() const { return timeScale; }
  void SetTimeScale(float scale) { timeScale = scale; }
  // Seconds of animation played since the start (delta × time scale, summed).
  float TrackTime() const { return trackTime; }
  // Where in the animation the entry stands: wrapped for a loop, held at the end otherwise.
  float AnimationTime() const;
  bool IsComplete() const { return !loop && completions > 0; }

  // Called with this entry at each of its completions.
  void SetCompleteListener(Listener listener) { onComplete = std::move(listener); }
  const Listener& CompleteListener() const { return onComplete; }

  // Moves on by delta × time scale (a step that is not a positive finite number changes nothing) and
  // returns how many completions that step produced.
  int Advance(float delta);

 private:
  std::int64_t CompletionsAt(double time) const;

  std::shared_ptr<const Animation> animation;
  bool loop;
  float timeScale;
  double trackTime = 0;
  std::int64_t completions = 0;
  Listener onComplete;
};

}  // namespace cp
