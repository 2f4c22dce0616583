#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/core/KeptRecord.h"

namespace cp {

// A backend that plays nothing and remembers its calls (the first kKept): headless runs and tests.
//
// For traces it sorts the calls into two kinds. Music: every call on the voice of a source whose last Play
// looped, with the action "play", "pause", "unpause" or "stop". Effects: every one-shot, and every Play that
// does not loop, with the clip and the volume heard (source volume times the one-shot's scale).
class RecordingAudio : public AudioBackend {
 public:
  struct Call {
    enum class Kind { Play, Pause, Resume, Stop, OneShot, Volume } kind;
    SourceId source = 0;
    std::string clip;   // Play, OneShot
    float volume = 0;   // Play, OneShot, Volume
    bool loop = false;  // Play
  };
  static constexpr std::size_t kKept = 4096;
  using SfxObserver = std::function<void(const std::string& clip, float volume)>;
  using MusicObserver = std::function<void(std::string_view action, const std::string& clip)>;

  void Play(SourceId source, const AudioClip& clip, float volume, bool loop) override;
  void Pause(SourceId source) override;
  void Resume(SourceId source) override;
  void Stop(SourceId source) override;
  void PlayOneShot(SourceId source, const AudioClip& clip, float volume) override;
  void SetVolume(SourceId source, float volume) override;

  RecordingAudio() { voices.reserve(kVoiceRoom); }

  const std::vector<Call>& Calls() const { return calls.Entries(); }
  void SetSfxObserver(SfxObserver observer) { sfxObserver = std::move(observer); }
  void SetMusicObserver(MusicObserver observer) { musicObserver = std::move(observer); }

 private:
  // A source whose last Play looped, with its clip, until it stops or plays an effect on its voice.
  struct Voice {
    SourceId source;
    std::string clip;
  };
  static constexpr std::size_t kVoiceRoom = 64;  // more looping voices than ever sound at once

  void Sfx(const std::string& clip, float volume);
  void Music(SourceId source, std::string_view action);
  std::vector<Voice>::iterator FindVoice(SourceId source);

  KeptRecord<Call> calls{kKept};
  std::vector<Voice> voices;
  SfxObserver sfxObserver;
  MusicObserver musicObserver;
};

}  // namespace cp
