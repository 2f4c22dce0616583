#include "game/session/SessionComponents.h"

#include "game/session/GameSettings.h"
#include "platform/content/ComponentRegistry.h"

namespace catpack {

void RegisterSessionComponents() {
  auto& registry = cp::ComponentRegistry::Instance();
  registry.Register<GameSettings>("GameSettings");
}

}  // namespace catpack
