/*
 * Finds a rumble device in Initialise and plays pulses on it, or logs them; the destructor closes
 * the device before the subsystem it came from.
 */
#include "app/SdlHaptics.h"

#include <string>

#include "platform/core/Log.h"

namespace cp {

SdlHaptics::~SdlHaptics() {
  if (device) SDL_HapticClose(device);
  if (initialised) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void SdlHaptics::Initialise() {
  if (initialised) return;
  initialised = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
  if (!initialised) return;
  for (int i = 0; i < SDL_NumHaptics() && !device; ++i) {
    SDL_Haptic* candidate = SDL_HapticOpen(i);
    // The tests run in order and stop at the first failure; a device that opens but cannot rumble
    // is closed again.
    if (candidate && SDL_HapticRumbleSupported(candidate) == SDL_TRUE && SDL_HapticRumbleInit(candidate) == 0)
      device = candidate;
    else if (candidate)
      SDL_HapticClose(candidate);
  }
}

void SdlHaptics::Vibrate(int milliseconds) {
  if (milliseconds <= 0) return;
  if (device && SDL_HapticRumblePlay(device, 0.75f, Uint32(milliseconds)) == 0) return;
  Log::Info("haptics: pulse of " + std::to_string(milliseconds) + " ms (no vibration device)");
}

}  // namespace cp
