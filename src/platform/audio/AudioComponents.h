#pragma once

namespace cp {

// Registers AudioSource with the component registry (idempotent).
void RegisterAudioComponents();

}  // namespace cp
