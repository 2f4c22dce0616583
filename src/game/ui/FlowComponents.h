#pragma once

namespace catpack {

// Registers the panels and the home screen under their class names: Settings, HomeSettings,
// GameSettingsHandler, CountdownTimer, HomeScene and DataSaved.
void RegisterFlowComponents();

}  // namespace catpack
