/*
 * Enters the three audio component types in the shared component registry, so that each can be
 * found there by its string name.
 */
#include "game/audio/AudioComponents.h"

#include "game/audio/BGMManager.h"
#include "game/audio/SFXManager.h"
#include "game/audio/VibrationManager.h"
#include "platform/content/ComponentRegistry.h"

namespace catpack {

void RegisterAudioComponents() {
  auto& registry = cp::ComponentRegistry::Instance();
  registry.Register<BGMManager>("BGMManager");
  registry.Register<SFXManager>("SFXManager");
  registry.Register<VibrationManager>("VibrationManager");
}

}  // namespace catpack
