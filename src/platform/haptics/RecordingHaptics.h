#pragma once
#include <functional>
#include <vector>

#include "platform/core/KeptRecord.h"
#include "platform/haptics/Haptics.h"

namespace cp {

// Haptics that only remember what was asked of them (the first kKept vibrations): headless runs and tests.
class RecordingHaptics : public Haptics {
 public:
  using VibrateObserver = std::function<void(int milliseconds)>;
  static constexpr std::size_t kKept = 4096;

  void Initialise() override { ++initialiseCount; }
  void Vibrate(int milliseconds) override;

  int InitialiseCount() const { return initialiseCount; }
  // The length of every vibration asked for, oldest first.
  const std::vector<int>& Vibrations() const { return vibrations.Entries(); }
  void SetVibrateObserver(VibrateObserver observer) { vibrateObserver = std::move(observer); }

 private:
  int initialiseCount = 0;
  KeptRecord<int> vibrations{kKept};
  VibrateObserver vibrateObserver;
};

}  // namespace cp
