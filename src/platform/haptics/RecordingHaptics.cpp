/*
 * Adds a vibration's length to the record before telling any observer.
 */
#include "platform/haptics/RecordingHaptics.h"

namespace cp {

void RecordingHaptics::Vibrate(int milliseconds) {
  vibrations.Add(milliseconds);
  if (vibrateObserver) vibrateObserver(milliseconds);
}

}  // namespace cp
