/*
 * Enters the hazards, pickups and cat containers in the shared component registry. The text is a
 * key separate from the C++ type: renaming a class does not change its key, and a new class needs
 * its own line here.
 */
#include "game/objects/ObjectComponents.h"

#include "game/objects/Bomb.h"
#include "game/objects/Catbin.h"
#include "game/objects/Catbox.h"
#include "game/objects/Catcage.h"
#include "game/objects/Coin.h"
#include "game/objects/Drone.h"
#include "game/objects/Fish.h"
#include "game/objects/Scooter.h"
#include "platform/content/ComponentRegistry.h"

namespace catpack {

void RegisterObjectComponents() {
  auto& registry = cp::ComponentRegistry::Instance();
  registry.Register<Bomb>("Bomb");
  registry.Register<Drone>("Drone");
  registry.Register<Scooter>("Scooter");
  registry.Register<Coin>("Coin");
  registry.Register<Fish>("Fish");
  registry.Register<Catbox>("Catbox");
  registry.Register<Catbin>("Catbin");
  registry.Register<Catcage>("Catcage");
}

}  // namespace catpack
