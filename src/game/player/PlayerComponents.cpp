/*
 * Enters the cat, its pack manager and the pack triggers in the shared component registry. Each
 * class is paired with a text key that has to be kept in step by hand.
 */
#include "game/player/PlayerComponents.h"

#include "game/player/CatchTheCats.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerManager.h"
#include "game/player/Square.h"
#include "game/player/WarningSign.h"
#include "platform/content/ComponentRegistry.h"

namespace catpack {

void RegisterPlayerComponents() {
  auto& registry = cp::ComponentRegistry::Instance();
  registry.Register<PlayerController>("PlayerController");
  registry.Register<PlayerManager>("PlayerManager");
  registry.Register<CatchTheCats>("CatchTheCats");
  registry.Register<WarningSign>("WarningSign");
  registry.Register<Square>("Square");
}

}  // namespace catpack
