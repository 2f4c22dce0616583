#include "app/AlsaQuiet.h"

namespace cp {

// The browser plays through Web Audio: there is no ALSA to quiet and no library to load.
void QuietAlsa() {}

}  // namespace cp
