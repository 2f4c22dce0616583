#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace cp {

// The clips content may name, provided to the world as a service. Without one, sources accept any name.
class AudioLibrary {
 public:
  // Adds a clip, or replaces the one of the same name.
  void Add(AudioClip clip);
  const AudioClip* Find(std::string_view name) const;
  const std::vector<AudioClip>& Clips() const { return clips; }

 private:
  std::vector<AudioClip> clips;
};

}  // namespace cp
