#pragma once
#include <string>

#include "platform/core/Component.h"

namespace cp {
class Fields;
class Image;
}  // namespace cp

namespace catpack {

class GameSettings;

// The digit in the middle of the revive countdown: the seconds left, rounded up and held between 0 and 5.
// Before the last five seconds and outside the countdown the image keeps the sprite it has.
class CountdownTimer : public cp::Component {
 public:
  std::string number0, number1, number2, number3, number4, number5;  // sprite names
  cp::Image* countdownTimer = nullptr;                               // on this object
  GameSettings* gameSettings = nullptr;

  static void Describe(cp::Fields& fields);
  void OnCreate() override;
  void OnFrame() override;
};

}  // namespace catpack
