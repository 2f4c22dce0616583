#pragma once

namespace catpack {

// Registers the panels and their parts under their class names: Settings, HomeSettings, GameSettingsHandler,
// GameOverScore and PauseButtonGate.
void RegisterUiComponents();

}  // namespace catpack
