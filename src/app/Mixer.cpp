/*
 * Mixes registered clips into an audio buffer, shared between the main thread and SDL's audio
 * thread. Play and PlayOneShot claim a voice, the device's callback runs Mix, and MixVoice
 * advances each voice and frees it when its clip ends. Sources hold settings that are read anew
 * for each rendered block, so changes reach sounds already running. Code that changes this shared
 * state holds a Guard, while Mix takes no lock because SDL already holds the device's lock around
 * the callback.
 */
#include "app/Mixer.h"

#include <algorithm>

#include "app/AlsaQuiet.h"

namespace cp {

// Holds the audio device's lock while the main thread changes what the callback reads.
class Mixer::Guard {
 public:
  // With no device open there is no callback to exclude, so nothing is locked. The lock makes the
  // audio thread wait, so guarded work should stay short.
  explicit Guard(const Mixer& mixer) : device(mixer.device) {
    if (device) SDL_LockAudioDevice(device);
  }
  ~Guard() {
    if (device) SDL_UnlockAudioDevice(device);
  }

 private:
  SDL_AudioDeviceID device;
};

Mixer::~Mixer() {
  // Closing stops the callback, which uses this object, before the clips and voices are destroyed.
  CloseDevice();
}

bool Mixer::OpenDevice(std::string* error) {
  if (device) return true;
  auto fail = [&](const char* step) {
    if (error) *error = std::string("audio: ") + step + " failed: " + SDL_GetError();
    return false;
  };
  QuietAlsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail("SDL audio init");
  SDL_AudioSpec want{};
  want.freq = kSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 512;
  want.callback = &Mixer::Callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  // The last 0 allows no deviation from the requested format, so SDL converts for the hardware and
  // Callback can rely on float samples. A buffer of 512 frames at 48000 Hz lasts about 10.7 ms.
  device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (!device) {
    // Undoes the successful init above, so a failed open leaves no audio subsystem reference
    // behind.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return fail("opening the audio device");
  }
  // Must be set before the device is unpaused: SDL opens it paused, and the callback divides by
  // this value.
  deviceChannels = have.channels;
  SDL_PauseAudioDevice(device, 0);
  return true;
}

// Voices keep their positions, so opening the device again continues them where they stood.
void Mixer::CloseDevice() {
  if (!device) return;
  SDL_CloseAudioDevice(device);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  device = 0;
}

void Mixer::Callback(void* self, Uint8* stream, int length) {
  auto* mixer = static_cast<Mixer*>(self);
  int channels = mixer->deviceChannels;
  // SDL counts bytes, Mix counts frames: 4096 bytes of stereo float are 4096 / 8 = 512 frames.
  mixer->Mix(reinterpret_cast<float*>(stream), length / int(sizeof(float) * channels), channels);
}

ClipId Mixer::AddClip(std::string name, std::vector<float> samples) {
  Guard guard(*this);
  clips.push_back({std::move(name), std::move(samples)});
  return ClipId(clips.size() - 1);
}

std::optional<ClipId> Mixer::FindClip(std::string_view name) const {
  for (std::size_t i = 0; i < clips.size(); ++i)
    if (clips[i].name == name) return ClipId(i);
  return std::nullopt;
}

MixerSourceId Mixer::AddSource() {
  Guard guard(*this);
  sources.emplace_back();
  return MixerSourceId(sources.size() - 1);
}

void Mixer::SetClip(MixerSourceId source, std::optional<ClipId> clip) {
  Guard guard(*this);
  // A voice already sounding keeps its own clip pointer, so the new clip is heard only from the
  // next Play that starts a voice. at() throws for an unknown source, here and in the other calls.
  sources.at(std::size_t(source)).clip = clip;
}

void Mixer::SetVolume(MixerSourceId source, float volume) {
  Guard guard(*this);
  // There is no upper limit: values above 1 amplify, until Mix clamps the sum.
  sources.at(std::size_t(source)).volume = std::max(0.0f, volume);
}

void Mixer::SetLoop(MixerSourceId source, bool loop) {
  Guard guard(*this);
  sources.at(std::size_t(source)).loop = loop;
}

void Mixer::SetIgnorePause(MixerSourceId source, bool ignore) {
  Guard guard(*this);
  sources.at(std::size_t(source)).ignorePause = ignore;
}

// Play starts a voice only when this finds none, so a source has at most one own voice. The caller
// must hold the Guard, as for FreeVoice.
Mixer::Voice* Mixer::OwnVoice(MixerSourceId source) {
  for (Voice& voice : voices)
    if (voice.clip && voice.own && voice.source == source) return &voice;
  return nullptr;
}

Mixer::Voice& Mixer::FreeVoice() {
  for (Voice& voice : voices)
    if (!voice.clip) return voice;
  // All busy: take over the one-shot that has sounded longest (sources' own clips keep playing).
  Voice* oldest = nullptr;
  for (Voice& voice : voices)
    if (!voice.own && (!oldest || voice.started < oldest->started)) oldest = &voice;
  // If every voice is a source's own clip, the first one is given up. The caller overwrites the
  // whole voice, so nothing of the old sound remains.
  return oldest ? *oldest : voices.front();
}

void Mixer::Play(MixerSourceId source) {
  Guard guard(*this);
  Source& state = sources.at(std::size_t(source));
  // Cleared before the early return, because for a paused source this is the resume: its voice
  // still holds the position.
  state.paused = false;
  if (OwnVoice(source) || !state.clip) return;
  FreeVoice() = {&clips[std::size_t(*state.clip)], source, 0, 1, true, ++voiceCounter};
}

void Mixer::Pause(MixerSourceId source) {
  Guard guard(*this);
  sources.at(std::size_t(source)).paused = true;
}

void Mixer::Stop(MixerSourceId source) {
  Guard guard(*this);
  sources.at(std::size_t(source)).paused = false;
  for (Voice& voice : voices)
    if (voice.source == source) voice = {};
}

// Does not lift a pause: on a paused source the one-shot occupies its voice and waits for Play.
void Mixer::PlayOneShot(MixerSourceId source, ClipId clip, float volumeScale) {
  Guard guard(*this);
  sources.at(std::size_t(source));  // reject an unknown source like the other calls do
  FreeVoice() = {&clips.at(std::size_t(clip)), source, 0, std::max(0.0f, volumeScale), false, ++voiceCounter};
}

// The global pause is not considered. A voice is freed only inside Mix, so a finished clip counts
// as playing until a Mix call runs past its end.
bool Mixer::IsPlaying(MixerSourceId source) const {
  Guard guard(*this);
  if (sources.at(std::size_t(source)).paused) return false;
  return std::any_of(voices.begin(), voices.end(),
                     [&](const Voice& v) { return v.clip && v.own && v.source == source; });
}

bool Mixer::IsPaused(MixerSourceId source) const {
  Guard guard(*this);
  return sources.at(std::size_t(source)).paused;
}

void Mixer::SetGlobalPause(bool paused) {
  Guard guard(*this);
  globalPause = paused;
}

void Mixer::SetMasterVolume(float volume) {
  Guard guard(*this);
  masterVolume = std::max(0.0f, volume);
}

void Mixer::Mix(float* out, int frames, int channels) {
  // Voices add to the buffer, so it must start silent.
  std::fill(out, out + std::size_t(frames) * std::size_t(channels), 0.0f);
  for (Voice& voice : voices) {
    if (!voice.clip) continue;
    const Source& source = sources[std::size_t(voice.source)];
    if (source.paused || (globalPause && !source.ignorePause)) continue;
    MixVoice(voice, out, frames, channels);
  }
  // Clamped after all voices are summed: 0.8 and 0.7 make 1.5, which becomes 1.
  for (int i = 0; i < frames * channels; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void Mixer::MixVoice(Voice& voice, float* out, int frames, int channels) {
  const Source& source = sources[std::size_t(voice.source)];
  const std::vector<float>& samples = voice.clip->samples;
  bool loop = voice.own && source.loop;
  float gain = voice.gain * source.volume * masterVolume;
  for (int frame = 0; frame < frames; ++frame) {
    if (voice.position >= samples.size()) {
      // The test for empty samples prevents a looping clip without data from being read at index
      // 0. For a clip of 100 samples that does not loop, frame 100 frees the voice and leaves the
      // rest of the block untouched.
      if (!loop || samples.empty()) {
        voice = {};
        return;
      }
      voice.position = 0;
    }
    float sample = samples[voice.position++] * gain;
    for (int c = 0; c < channels; ++c) out[frame * channels + c] += sample;
  }
}

}  // namespace cp
