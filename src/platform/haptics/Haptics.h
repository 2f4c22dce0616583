#pragma once

namespace cp {

// The device's vibration motor. Initialising again is harmless. Main thread only.
class Haptics {
 public:
  virtual ~Haptics() = default;
  virtual void Initialise() = 0;
  virtual void Vibrate(int milliseconds) = 0;
};

}  // namespace cp
