#pragma once

namespace catpack {

// How far and how high a cat's jump carries: the upward speed is renewed while the finger is held (up to the
// cat's jump time), then the cat flies freely under its gravity. The world scrolls under it at `speed`.
struct JumpModel {
  float launchSpeed = 14;  // units per second upwards
  float maxHold = 0.25f;   // seconds the upward speed may be renewed
  float gravity = 49;      // units per second squared, downwards
  float speed = 10;        // the world's scroll speed

  float Peak(float hold) const;
  float AirTime(float hold) const;
  float Span(float hold) const { return speed * AirTime(hold); }
  // How long a fully held jump takes to rise `height`; the whole climb when it never gets that high.
  float RiseTime(float height) const;
  // The shortest hold whose jump spans `distance` and rises `height`; the longest hold when none does.
  float HoldFor(float distance, float height, float minHold) const;
};

}  // namespace catpack
