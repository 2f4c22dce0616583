#include "platform/haptics/RecordingHaptics.h"

namespace cp {

void RecordingHaptics::Vibrate(int milliseconds) {
  vibrations.push_back(milliseconds);
  if (vibrateObserver) vibrateObserver(milliseconds);
}

}  // namespace cp
