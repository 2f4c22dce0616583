#pragma once
#include <SDL.h>

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/MixerClip.h"

namespace cp {

using ClipId = int;
using MixerSourceId = int;

// A small software mixer on an SDL audio device. Clips are registered once and live as long as the
// mixer. A source plays its own clip (Play/Pause/Stop, optionally looping) and any number of one-shots
// that overlap whatever it already sounds; its volume scales all of them. The global pause holds every
// source except those set to ignore it. All voices come from a fixed pool, so playing allocates nothing.
//
// Source semantics: Play resumes a paused source (its one-shots too), starts a stopped one from the
// beginning and leaves a playing one alone; Pause holds the source's position; Stop silences the source
// and every one-shot on it.
class Mixer {
 public:
  static constexpr int kSampleRate = 48000;
  static constexpr int kMaxVoices = 32;

  Mixer() = default;
  ~Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  // Opens the default output as stereo float at kSampleRate (SDL converts if the device differs) and
  // starts it. Returns false with a message when no output is available; the mixer still works silently.
  bool OpenDevice(std::string* error = nullptr);
  void CloseDevice();
  bool DeviceOpen() const { return device != 0; }

  ClipId AddClip(std::string name, std::vector<float> samples);
  std::optional<ClipId> FindClip(std::string_view name) const;
  const MixerClip& Clip(ClipId clip) const { return clips.at(std::size_t(clip)); }
  int ClipCount() const { return int(clips.size()); }

  MixerSourceId AddSource();
  void SetClip(MixerSourceId source, std::optional<ClipId> clip);
  void SetVolume(MixerSourceId source, float volume);
  void SetLoop(MixerSourceId source, bool loop);
  void SetIgnorePause(MixerSourceId source, bool ignore);
  void Play(MixerSourceId source);
  void Pause(MixerSourceId source);
  void Stop(MixerSourceId source);
  void PlayOneShot(MixerSourceId source, ClipId clip, float volumeScale);
  // The source's own clip is running and the source is not paused.
  bool IsPlaying(MixerSourceId source) const;
  bool IsPaused(MixerSourceId source) const;

  void SetGlobalPause(bool paused);
  bool GlobalPause() const { return globalPause; }
  void SetMasterVolume(float volume);

  // Renders `frames` frames of interleaved audio with `channels` channels (the same signal on each).
  // The device calls this on its own thread; tests call it directly.
  void Mix(float* out, int frames, int channels);

 private:
  struct Source {
    std::optional<ClipId> clip;
    float volume = 1;
    bool loop = false;
    bool ignorePause = false;
    bool paused = false;
  };
  struct Voice {
    const MixerClip* clip = nullptr;
    MixerSourceId source = -1;
    std::size_t position = 0;
    float gain = 1;
    bool own = false;  // the source's own clip rather than a one-shot
    std::uint64_t started = 0;
  };
  class Guard;

  Voice* OwnVoice(MixerSourceId source);
  Voice& FreeVoice();
  void MixVoice(Voice& voice, float* out, int frames, int channels);
  static void Callback(void* self, Uint8* stream, int length);

  SDL_AudioDeviceID device = 0;
  int deviceChannels = 2;
  std::deque<MixerClip> clips;  // a deque keeps clip addresses stable for the voices
  std::vector<Source> sources;
  std::array<Voice, kMaxVoices> voices{};
  std::uint64_t voiceCounter = 0;
  bool globalPause = false;
  float masterVolume = 1;
};

}  // namespace cp
