/*
 * Registers the settings screens, the pause button gate, the game-over score and three session
 * components under their class names. CountdownTimer, HomeScene and DataSaved also appear in
 * RegisterSessionComponents, so a change to one of them concerns both lists; GameSettings is
 * registered there and not here.
 */
#include "game/ui/FlowComponents.h"

#include "game/session/CountdownTimer.h"
#include "game/session/DataSaved.h"
#include "game/session/HomeScene.h"
#include "game/ui/GameOverScore.h"
#include "game/ui/GameSettingsHandler.h"
#include "game/ui/HomeSettings.h"
#include "game/ui/PauseButtonGate.h"
#include "game/ui/Settings.h"
#include "platform/content/ComponentRegistry.h"

namespace catpack {

void RegisterFlowComponents() {
  auto& registry = cp::ComponentRegistry::Instance();
  registry.Register<Settings>("Settings");
  registry.Register<HomeSettings>("HomeSettings");
  registry.Register<GameSettingsHandler>("GameSettingsHandler");
  registry.Register<CountdownTimer>("CountdownTimer");
  registry.Register<HomeScene>("HomeScene");
  registry.Register<DataSaved>("DataSaved");
  registry.Register<GameOverScore>("GameOverScore");
  registry.Register<PauseButtonGate>("PauseButtonGate");
}

}  // namespace catpack
