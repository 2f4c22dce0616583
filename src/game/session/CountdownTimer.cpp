/*
 * Shows the revive countdown as a digit sprite by polling GameSettings each frame. It only reads
 * countdownNumber, which GameSettings counts down, and does nothing unless isReviving is set.
 */
#include "game/session/CountdownTimer.h"

#include "game/session/GameSettings.h"
#include "platform/content/Fields.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"

namespace catpack {

void CountdownTimer::Describe(cp::Fields& fields) {
  fields.Add("number0", &CountdownTimer::number0);
  fields.Add("number1", &CountdownTimer::number1);
  fields.Add("number2", &CountdownTimer::number2);
  fields.Add("number3", &CountdownTimer::number3);
  fields.Add("number4", &CountdownTimer::number4);
  fields.Add("number5", &CountdownTimer::number5);
}

void CountdownTimer::OnCreate() {
  countdownTimer = Get<cp::Image>();
  gameSettings = GetWorld().FindComponent<GameSettings>("GameSettings");
  // Only reported here; OnFrame tests both pointers again and leaves early if one is missing.
  if (!countdownTimer || !gameSettings)
    cp::Log::Error(GetObject().name +
                   "/CountdownTimer: needs an Image on its object and the object \"GameSettings\"");
}

void CountdownTimer::OnFrame() {
  if (!countdownTimer || !gameSettings) return;
  if (!gameSettings->isReviving) return;
  const float number = gameSettings->countdownNumber;
  // The countdown starts at 6, so the image keeps its sprite until the value has dropped to 5.
  if (number > 5) return;
  // Each lower digit overrides the one above it, so the digit shown is the seconds left rounded up.
  const std::string* digit = &number5;
  // At 3.2 only this test passes and the digit is 4; at exactly 3 the next one passes too and it
  // is 3. Values below zero stay at 0.
  if (number <= 4) digit = &number4;
  if (number <= 3) digit = &number3;
  if (number <= 2) digit = &number2;
  if (number <= 1) digit = &number1;
  if (number <= 0) digit = &number0;
  countdownTimer->SetSprite(*digit);
}

}  // namespace catpack
