/*
 * Carries out the engine's audio calls on the mixer by translating an engine source into a pair of
 * mixer sources and a clip name into a mixer clip. The playback calls look their pair up through
 * Sources, which makes or reuses one when the source is new, so no registration is needed
 * beforehand. Remove resets a pair and puts it on the free list, which Sources takes from first.
 */
#include "app/SdlAudioBackend.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace cp {

SdlAudioBackend::SdlAudioBackend(Mixer& mixer) : mixer(mixer) {
  sources.reserve(kSourceRoom);
  freePairs.reserve(kSourceRoom);
}

SdlAudioBackend::Pair SdlAudioBackend::Sources(SourceId source) {
  for (const auto& [id, pair] : sources)
    if (id == source) return pair;
  Pair pair;
  if (freePairs.empty()) {
    pair = {mixer.AddSource(), mixer.AddSource()};
  } else {
    pair = freePairs.back();
    freePairs.pop_back();
  }
  sources.emplace_back(source, pair);
  return pair;
}

void SdlAudioBackend::Remove(SourceId source) {
  const auto found = std::find_if(sources.begin(), sources.end(),
                                  [source](const auto& entry) { return entry.first == source; });
  // A source that has no pair has nothing to give back.
  if (found == sources.end()) return;
  const Pair pair = found->second;
  sources.erase(found);
  // Back as a new mixer source would be: silent, unpaused, at full volume, not looping.
  for (MixerSourceId id : {pair.voice, pair.shots}) {
    mixer.Stop(id);
    mixer.SetClip(id, std::nullopt);
    mixer.SetVolume(id, 1);
    mixer.SetLoop(id, false);
    mixer.SetIgnorePause(id, false);
  }
  freePairs.push_back(pair);
}

std::optional<ClipId> SdlAudioBackend::Find(const AudioClip& clip) {
  auto id = mixer.FindClip(clip.name);
  // `insert` reports true only for a name not seen before, which limits the message to one per
  // name.
  if (!id && reported.insert(clip.name).second)
    Log::Error("audio: no sound named \"" + clip.name + "\"; it stays silent");
  return id;
}

void SdlAudioBackend::Play(SourceId source, const AudioClip& clip, float volume, bool loop) {
  Pair pair = Sources(source);
  mixer.Stop(pair.voice);
  auto found = Find(clip);
  // An unknown name sets no clip at all, so the voice does not keep the one it had before.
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
  // One-shots get their volume when they are started, so only the voice follows.
  mixer.SetVolume(Sources(source).voice, volume);
}

void SdlAudioBackend::Describe(const Mixer& mixer, AudioLibrary& library) {
  for (ClipId id = 0; id < mixer.ClipCount(); ++id) {
    const MixerClip& clip = mixer.Clip(id);
    // Sample count over sample rate gives the length in seconds.
    library.Add({clip.name, float(clip.samples.size()) / float(Mixer::kSampleRate)});
  }
}

}  // namespace cp
