#pragma once

namespace catpack {

// Registers the cat and pack components and the pack triggers (CatchTheCats, WarningSign, Square) under
// their class names.
void RegisterPlayerComponents();

}  // namespace catpack
