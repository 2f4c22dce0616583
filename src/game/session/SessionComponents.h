#pragma once

namespace catpack {

// Registers the run session's and the home screen's components under their class names: GameSettings,
// CountdownTimer, HomeScene and DataSaved.
void RegisterSessionComponents();

}  // namespace catpack
