#include "game/player/PlayerComponents.h"

#include "game/player/PlayerController.h"
#include "game/player/PlayerManager.h"
#include "platform/content/ComponentRegistry.h"

namespace catpack {

void RegisterPlayerComponents() {
  auto& registry = cp::ComponentRegistry::Instance();
  registry.Register<PlayerController>("PlayerController");
  registry.Register<PlayerManager>("PlayerManager");
}

}  // namespace catpack
