#pragma once
#include <functional>
#include <vector>

#include "platform/haptics/Haptics.h"

namespace cp {

// Haptics that only remember what was asked of them: headless runs and tests.
class RecordingHaptics : public Haptics {
 public:
  using VibrateObserver = std::function<void(int milliseconds)>;

  void Initialise() override { ++initialiseCount; }
  void Vibrate(int milliseconds) override;

  int InitialiseCount() const { return initialiseCount; }
  // The length of every vibration asked for, oldest first.
  const std::vector<int>& Vibrations() const { return vibrations; }
  void SetVibrateObserver(VibrateObserver observer) { vibrateObserver = std::move(observer); }

 private:
  int initialiseCount = 0;
  std::vector<int> vibrations;
  VibrateObserver vibrateObserver;
};

}  // namespace cp
