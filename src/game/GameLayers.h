#pragma once
#include <cstdint>

namespace cp {
class PhysicsWorld;
}

namespace catpack {

// The physics layers of the game's content (the "layer" member of objects in assets/).
enum GameLayer : int {
  kDefaultLayer = 0,
  kGroundLayer = 1,     // terrain the cats stand on
  kPlayerLayer = 2,     // cats
  kHazardLayer = 3,     // bombs, drones, scooters
  kPickupLayer = 4,     // coins, fish, the coin catcher
  kContainerLayer = 5,  // cat boxes, bins and cages
  kZoneLayer = 6,       // triggers that react to the pack (dead zones, warnings)
  kSceneryLayer = 7,    // background decorations and their spawn markers
};

// Cats never meet cats; scenery meets only scenery.
void SetUpGameLayers(cp::PhysicsWorld& physics);

}  // namespace catpack
