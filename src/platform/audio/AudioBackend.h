#pragma once
#include <cstdint>

#include "platform/audio/AudioClip.h"

namespace cp {

// What actually makes sound: a mixer (desktop) or a recorder (headless). Each audio source has one voice
// for its own clip, plus any number of one-shots laid over it. Called on the main thread only.
class AudioBackend {
 public:
  using SourceId = std::uint64_t;

  virtual ~AudioBackend() = default;
  // Starts `clip` on the source's voice from its beginning, replacing what the voice played.
  virtual void Play(SourceId source, const AudioClip& clip, float volume, bool loop) = 0;
  // Holds and continues the source's voice and its one-shots.
  virtual void Pause(SourceId source) = 0;
  virtual void Resume(SourceId source) = 0;
  // Ends everything the source sounds: its voice and its one-shots.
  virtual void Stop(SourceId source) = 0;
  // Plays `clip` once over whatever the source sounds. `volume` is the source's volume times the scale.
  virtual void PlayOneShot(SourceId source, const AudioClip& clip, float volume) = 0;
  virtual void SetVolume(SourceId source, float volume) = 0;
  // The source is gone (its id is not used again): what the backend holds for it may be reused.
  virtual void Remove(SourceId) {}
};

}  // namespace cp
