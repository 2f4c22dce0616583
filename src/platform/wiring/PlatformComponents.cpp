/*
 * Puts the platform's component registration behind one call that runs each area's function in
 * turn; a new area needs its call added here.
 */
#include "platform/wiring/PlatformComponents.h"

#include "platform/anim/AnimComponents.h"
#include "platform/audio/AudioComponents.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/render/RenderComponents.h"
#include "platform/ui/UiComponents.h"

namespace cp {

void RegisterPlatformComponents() {
  RegisterPhysicsComponents();
  RegisterAudioComponents();
  RegisterUiComponents();
  RegisterRenderComponents();
  RegisterAnimComponents();
}

}  // namespace cp
