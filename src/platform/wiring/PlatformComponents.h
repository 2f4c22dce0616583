#pragma once

namespace cp {

// Registers every platform component content may name: physics, audio, UI, render and animation.
void RegisterPlatformComponents();

}  // namespace cp
