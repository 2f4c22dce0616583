#pragma once

namespace cp {

// How long a tween lasts: a fixed number of seconds, or a speed in units per second from which the
// duration is worked out when the tween starts (distance between start and target / speed).
struct TweenTiming {
  enum class Mode { Seconds, Speed };

  Mode mode = Mode::Seconds;
  float value = 1;

  static TweenTiming Seconds(float seconds) { return {Mode::Seconds, seconds}; }
  static TweenTiming Speed(float unitsPerSecond) { return {Mode::Speed, unitsPerSecond}; }
  // A move without a time or speed lasts one second.
  static TweenTiming Default() { return Seconds(1); }

  friend bool operator==(const TweenTiming&, const TweenTiming&) = default;
};

}  // namespace cp
