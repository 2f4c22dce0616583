/*
 * Checks that RecordingHaptics, used through the Haptics interface, merges no repeated calls: two
 * initialisations count as 2, and two vibrations of 25 reach both the record and the observer.
 */
#include <gtest/gtest.h>

#include "platform/haptics/RecordingHaptics.h"

namespace cp {
namespace {

TEST(RecordingHapticsTest, RecordsAndReportsEachVibration) {
  RecordingHaptics haptics;
  std::vector<int> heard;
  haptics.SetVibrateObserver([&](int ms) { heard.push_back(ms); });
  Haptics& device = haptics;
  device.Initialise();
  device.Initialise();
  device.Vibrate(25);
  device.Vibrate(25);
  EXPECT_EQ(haptics.InitialiseCount(), 2);
  EXPECT_EQ(haptics.Vibrations(), (std::vector<int>{25, 25}));
  EXPECT_EQ(heard, haptics.Vibrations());
}

}  // namespace
}  // namespace cp
