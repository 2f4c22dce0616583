#include "app/SdlAudioBackend.h"

#include "platform/core/Log.h"

namespace cp {

SdlAudioBackend::Pair SdlAudioBackend::Sources(SourceId source) {
  auto found = sources.find(source);
  if (found != sources.end()) return found->second;
  Pair pair{mixer.AddSource(), mixer.AddSource()};
  sources.emplace(source, pair);
  return pair;
}

std::optional<ClipId> SdlAudioBackend::Find(const AudioClip& clip) {
  auto id = mixer.FindClip(clip.name);
  if (!id && reported.insert(clip.name).second)
    Log::Error("audio: no sound named \"" + clip.name + "\"; it stays silent");
  return id;
}

void SdlAudioBackend::Play(SourceId source, const AudioClip& clip, float volume, bool loop) {
  Pair pair = Sources(source);
  mixer.Stop(pair.voice);
  auto found = Find(clip);
  mixer.SetClip(pair.voice, found);
  mixer.SetVolume(pair.voice, volume);
  mixer.SetLoop(pair.voice, loop);
  if (found) mixer.Play(pair.voice);
}

void SdlAudioBackend::Pause(SourceId source) {
  Pair pair = Sources(source);
  mixer.Pause(pair.voice);
  mixer.Pause(pair.shots);
}

void SdlAudioBackend::Resume(SourceId source) {
  // Mixer::Play resumes a paused source; on a stopped one it would start the clip again.
  Pair pair = Sources(source);
  if (mixer.IsPaused(pair.voice)) mixer.Play(pair.voice);
  if (mixer.IsPaused(pair.shots)) mixer.Play(pair.shots);
}

void SdlAudioBackend::Stop(SourceId source) {
  Pair pair = Sources(source);
  mixer.Stop(pair.voice);
  mixer.Stop(pair.shots);
}

void SdlAudioBackend::PlayOneShot(SourceId source, const AudioClip& clip, float volume) {
  Pair pair = Sources(source);
  if (auto found = Find(clip)) mixer.PlayOneShot(pair.shots, *found, volume);
}

void SdlAudioBackend::SetVolume(SourceId source, float volume) {
  mixer.SetVolume(Sources(source).voice, volume);
}

void SdlAudioBackend::Describe(const Mixer& mixer, AudioLibrary& library) {
  for (ClipId id = 0; id < mixer.ClipCount(); ++id) {
    const MixerClip& clip = mixer.Clip(id);
    library.Add({clip.name, float(clip.samples.size()) / float(Mixer::kSampleRate)});
  }
}

}  // namespace cp
