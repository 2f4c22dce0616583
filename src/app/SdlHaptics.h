#pragma once
#include <SDL.h>

#include "platform/haptics/Haptics.h"

namespace cp {

// Vibration through SDL's haptic devices: the first one that can rumble. Without one, each pulse is only
// logged, so a desktop without a motor still shows that the game asked for it.
class SdlHaptics : public Haptics {
 public:
  SdlHaptics() = default;
  ~SdlHaptics() override;
  SdlHaptics(const SdlHaptics&) = delete;
  SdlHaptics& operator=(const SdlHaptics&) = delete;

  void Initialise() override;
  void Vibrate(int milliseconds) override;
  bool HasDevice() const { return device != nullptr; }

 private:
  SDL_Haptic* device = nullptr;
  bool initialised = false;
};

}  // namespace cp
