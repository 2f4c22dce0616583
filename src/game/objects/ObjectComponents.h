#pragma once

namespace catpack {

// Registers the hazards, pickups and cat containers under their class names.
void RegisterObjectComponents();

}  // namespace catpack
