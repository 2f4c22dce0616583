/*
 * Records each backend call and reports it to the observers as music or effects. The list of
 * looping voices decides which: Play adds or drops an entry, and the pause, resume and stop calls
 * reach the music observer only while their source has one. One-shots go to the effects observer
 * and leave that list alone.
 */
#include "platform/audio/RecordingAudio.h"

#include <algorithm>

namespace cp {

void RecordingAudio::Play(SourceId source, const AudioClip& clip, float volume, bool loop) {
  calls.Add({Call::Kind::Play, source, clip.name, volume, loop});
  // Only a looping voice is music; a source that plays an effect on its voice is no longer heard as such.
  auto voice = FindVoice(source);
  if (!loop) {
    // Dropping the entry first means that later pauses of this source are not reported as music.
    if (voice != voices.end()) voices.erase(voice);
    return Sfx(clip.name, volume);
  }
  if (voice == voices.end())
    voices.push_back({source, clip.name});
  else
    voice->clip = clip.name;
  // The entry must hold the new clip by now, because Music takes the clip name from it.
  Music(source, "play");
}

void RecordingAudio::Pause(SourceId source) {
  calls.Add({Call::Kind::Pause, source, {}, 0, false});
  Music(source, "pause");
}

void RecordingAudio::Resume(SourceId source) {
  calls.Add({Call::Kind::Resume, source, {}, 0, false});
  Music(source, "unpause");
}

void RecordingAudio::Stop(SourceId source) {
  calls.Add({Call::Kind::Stop, source, {}, 0, false});
  // Reported before the entry is erased, since Music stays silent for a source without one.
  Music(source, "stop");
  // A stopped voice is heard again only after a new Play.
  if (auto voice = FindVoice(source); voice != voices.end()) voices.erase(voice);
}

void RecordingAudio::PlayOneShot(SourceId source, const AudioClip& clip, float volume) {
  calls.Add({Call::Kind::OneShot, source, clip.name, volume, false});
  Sfx(clip.name, volume);
}

void RecordingAudio::SetVolume(SourceId source, float volume) {
  calls.Add({Call::Kind::Volume, source, {}, volume, false});
}

void RecordingAudio::Sfx(const std::string& clip, float volume) {
  if (sfxObserver) sfxObserver(clip, volume);
}

void RecordingAudio::Music(SourceId source, std::string_view action) {
  auto voice = FindVoice(source);
  if (voice == voices.end()) return;
  if (musicObserver) musicObserver(action, voice->clip);
}

std::vector<RecordingAudio::Voice>::iterator RecordingAudio::FindVoice(SourceId source) {
  return std::find_if(voices.begin(), voices.end(),
                      [source](const Voice& voice) { return voice.source == source; });
}

}  // namespace cp
