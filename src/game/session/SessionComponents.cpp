/*
 * Puts four session components into the shared registry, each keyed by its class name;
 * CountdownTimer, HomeScene and DataSaved are also registered by RegisterFlowComponents, so
 * renaming one touches both lists.
 */
#include "game/session/SessionComponents.h"

#include "game/session/CountdownTimer.h"
#include "game/session/DataSaved.h"
#include "game/session/GameSettings.h"
#include "game/session/HomeScene.h"
#include "platform/content/ComponentRegistry.h"

namespace catpack {

void RegisterSessionComponents() {
  auto& registry = cp::ComponentRegistry::Instance();
  registry.Register<GameSettings>("GameSettings");
  registry.Register<CountdownTimer>("CountdownTimer");
  registry.Register<HomeScene>("HomeScene");
  registry.Register<DataSaved>("DataSaved");
}

}  // namespace catpack
