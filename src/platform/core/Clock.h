#pragma once

namespace cp {

// The engine's clocks, advanced once per frame. Game time is real time scaled by timeScale.
struct Clock {
  static constexpr float kMaxGameDelta = 1.0f / 3.0f;
  static constexpr float kPhysicsStep = 1.0f / 60.0f;
  // Clock values are sums of frame deltas: comparisons with a wait's end or a scripted time allow for their
  // rounding by this much.
  static constexpr double kTolerance = 1e-6;

  float timeScale = 1;
  int targetFrameRate = 60;

  float delta = 0;      // game seconds of this frame (real delta x time scale, capped)
  float realDelta = 0;  // real seconds of this frame
  double gameTime = 0;  // game seconds since start
  double realTime = 0;  // real seconds since start
  long frame = 0;       // frames since start; the first frame is 1

  void Advance(float realSeconds) {
    ++frame;
    realDelta = realSeconds;
    delta = realSeconds * timeScale;
    if (delta > kMaxGameDelta) delta = kMaxGameDelta;
    realTime += realDelta;
    gameTime += delta;
  }
};

}  // namespace cp
