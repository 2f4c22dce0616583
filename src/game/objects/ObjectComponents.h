#pragma once

namespace catpack {

// Registers the hazards, pickups and cat containers, and the pack triggers that go with them (CatchTheCats,
// WarningSign, Square), under their class names.
void RegisterObjectComponents();

}  // namespace catpack
