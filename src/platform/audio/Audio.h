#pragma once
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/core/EngineSystem.h"

namespace cp {

class AudioSource;

// The game's audio: the backend every source plays through, and the global pause. Provide it to the
// world as a service and add it as a system (it advances playback in the animation step, in real time).
// It must outlive the world's objects.
class Audio : public EngineSystem {
 public:
  explicit Audio(AudioBackend& backend) : backend(backend) {}

  AudioBackend& Backend() const { return backend; }

  // The global pause holds every source except those set to ignore it; clearing it lets them go on.
  void SetPaused(bool paused);
  bool Paused() const { return paused; }

  // Sources announce themselves while active; the returned id names them to the backend.
  AudioBackend::SourceId Add(AudioSource& source);
  // The source leaves with the id Add gave it; the backend hears that the id is done with.
  void Remove(AudioSource& source, AudioBackend::SourceId id);

  void OnAnimate(World& world) override;

 private:
  AudioBackend& backend;
  std::vector<AudioSource*> sources;
  AudioBackend::SourceId nextId = 1;
  bool paused = false;
};

}  // namespace cp
