/*
 * Ties the names content uses to the component types behind them. SettingsPanel has no entry
 * because it serves only as the base of the first two. The strings are separate from the class
 * names, so renaming a class does not change what content must write.
 */
#include "game/ui/UiComponents.h"

#include "game/ui/GameOverScore.h"
#include "game/ui/GameSettingsHandler.h"
#include "game/ui/HomeSettings.h"
#include "game/ui/PauseButtonGate.h"
#include "game/ui/Settings.h"
#include "platform/content/ComponentRegistry.h"

namespace catpack {

void RegisterUiComponents() {
  auto& registry = cp::ComponentRegistry::Instance();
  registry.Register<Settings>("Settings");
  registry.Register<HomeSettings>("HomeSettings");
  registry.Register<GameSettingsHandler>("GameSettingsHandler");
  registry.Register<GameOverScore>("GameOverScore");
  registry.Register<PauseButtonGate>("PauseButtonGate");
}

}  // namespace catpack
