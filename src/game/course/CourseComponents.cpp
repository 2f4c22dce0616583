/*
 * Fills the process-wide component registry, pairing nine course classes each with a string key.
 */
#include "game/course/CourseComponents.h"

#include "game/course/Asset.h"
#include "game/course/DeadTrigger.h"
#include "game/course/Ground.h"
#include "game/course/LevelGenerator.h"
#include "game/course/LoadExcel.h"
#include "game/course/Obstacle.h"
#include "game/course/ParallaxBG.h"
#include "game/course/Railing.h"
#include "game/course/SpawnAssets.h"
#include "platform/content/ComponentRegistry.h"

namespace catpack {

// Each key is a literal that the compiler does not tie to the class beside it, so renaming a class
// leaves its key as it was, and content that uses the key keeps working only while the two strings
// match.
void RegisterCourseComponents() {
  auto& registry = cp::ComponentRegistry::Instance();
  registry.Register<LevelGenerator>("LevelGenerator");
  registry.Register<LoadExcel>("LoadExcel");
  registry.Register<Ground>("Ground");
  registry.Register<DeadTrigger>("DeadTrigger");
  registry.Register<ParallaxBG>("ParallaxBG");
  registry.Register<Asset>("Asset");
  registry.Register<SpawnAssets>("SpawnAssets");
  registry.Register<Railing>("Railing");
  registry.Register<Obstacle>("Obstacle");
}

}  // namespace catpack
