/*
 * Keeps the list of active sources, hands out their backend ids, and passes changes of the global
 * pause and the real-time frame delta on to them.
 */
#include "platform/audio/Audio.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"

namespace cp {

void Audio::SetPaused(bool value) {
  paused = value;
  for (std::size_t i = 0; i < sources.size(); ++i) sources[i]->Sync();
}

// A source is listed once, yet each call gives a new id, so a source that is activated again never
// reuses its old one.
AudioBackend::SourceId Audio::Add(AudioSource& source) {
  if (std::find(sources.begin(), sources.end(), &source) == sources.end()) sources.push_back(&source);
  return nextId++;
}

void Audio::Remove(AudioSource& source, AudioBackend::SourceId id) {
  std::erase(sources, &source);
  backend.Remove(id);
}

void Audio::OnAnimate(World& world) {
  for (std::size_t i = 0; i < sources.size(); ++i) sources[i]->Advance(world.clock.realDelta);
}

}  // namespace cp
