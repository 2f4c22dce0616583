/*
 * Enters AudioSource in the shared registry, so that content can name it.
 */
#include "platform/audio/AudioComponents.h"

#include "platform/audio/AudioSource.h"
#include "platform/content/ComponentRegistry.h"

namespace cp {

void RegisterAudioComponents() {
  ComponentRegistry::Instance().Register<AudioSource>("AudioSource");
}

}  // namespace cp
