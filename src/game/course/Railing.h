#pragma once

#include "platform/core/Component.h"

namespace catpack {

// Moves its object up and down between the height it had on its first frame and 8 units above, at 2 units
// per second. The phase comes from the game time, so every railing moves in step; x is left alone so a
// railing inside a scrolling part still scrolls with it.
class Railing : public cp::Component {
 public:
  static constexpr float kTravel = 8;
  static constexpr float kSpeed = 2;

  void OnFirstFrame() override;
  void OnFrame() override;

  // The ping-pong of `value` over `length`: rises from 0 to length, falls back, and repeats.
  static double PingPong(double value, double length);

 private:
  float min = 0;
  float max = 0;
};

}  // namespace catpack
