/*
 * Computes a railing's height afresh each frame from game time instead of adding up steps, so
 * frame rate causes no drift.
 */
#include "game/course/Railing.h"

#include <cmath>

#include "platform/core/World.h"

namespace catpack {

// The base height is read here, so OnFrame needs this to have run first.
void Railing::OnFirstFrame() {
  min = GetObject().Position().y;
  max = min + kTravel;
}

void Railing::OnFrame() {
  cp::Object& self = GetObject();
  const double rise = PingPong(kSpeed * GetWorld().clock.gameTime, double(max) - double(min));
  self.SetPosition({self.Position().x, float(double(min) + rise), 0});
}

// For length 8, a value of 2 gives 8 - |2 - 8| = 2, 10 gives 6, and 16 wraps to 0. Expects a value
// of 0 or more; a length of 0 or less gives 0.
double Railing::PingPong(double value, double length) {
  if (length <= 0) return 0;
  return length - std::fabs(std::fmod(value, 2 * length) - length);
}

}  // namespace catpack
