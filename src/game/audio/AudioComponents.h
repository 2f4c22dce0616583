#pragma once

namespace catpack {

// Registers BGMManager, SFXManager and VibrationManager under their class names.
void RegisterAudioComponents();

}  // namespace catpack
