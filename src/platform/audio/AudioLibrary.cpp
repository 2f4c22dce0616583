/*
 * Keeps clips in a list searched by name; Add replaces in place, so a name occurs once.
 */
#include "platform/audio/AudioLibrary.h"

namespace cp {

void AudioLibrary::Add(AudioClip clip) {
  for (auto& existing : clips)
    if (existing.name == clip.name) {
      existing = std::move(clip);
      return;
    }
  clips.push_back(std::move(clip));
}

// The pointer refers into the vector, so a later Add may invalidate it.
const AudioClip* AudioLibrary::Find(std::string_view name) const {
  for (auto& clip : clips)
    if (clip.name == name) return &clip;
  return nullptr;
}

}  // namespace cp
