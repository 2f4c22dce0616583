#pragma once
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "app/Mixer.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioLibrary.h"

namespace cp {

// The engine's audio sources played through the desktop mixer. Each engine source gets two mixer sources
// on first use: one for its own clip (with the source's volume) and one for its one-shots (at the volume
// the engine says is heard). Clips are found in the mixer by name; one the mixer does not have is logged
// once and stays silent. The global pause needs nothing here: the engine pauses and resumes each held
// source itself.
class SdlAudioBackend : public AudioBackend {
 public:
  explicit SdlAudioBackend(Mixer& mixer);

  void Play(SourceId source, const AudioClip& clip, float volume, bool loop) override;
  void Pause(SourceId source) override;
  void Resume(SourceId source) override;
  void Stop(SourceId source) override;
  void PlayOneShot(SourceId source, const AudioClip& clip, float volume) override;
  void SetVolume(SourceId source, float volume) override;
  void Remove(SourceId source) override;

  // Every mixer clip by name with its length, for content to name.
  static void Describe(const Mixer& mixer, AudioLibrary& library);

 private:
  struct Pair {
    MixerSourceId voice, shots;
  };
  Pair Sources(SourceId source);
  std::optional<ClipId> Find(const AudioClip& clip);

  // The mixer sources of each engine source that has sounded, and those of sources gone, for reuse: the
  // mixer's sources stay as many as ever sound at once, and a new source's first sound takes no heap memory.
  static constexpr std::size_t kSourceRoom = 256;
  Mixer& mixer;
  std::vector<std::pair<SourceId, Pair>> sources;
  std::vector<Pair> freePairs;
  std::unordered_set<std::string> reported;
};

}  // namespace cp
