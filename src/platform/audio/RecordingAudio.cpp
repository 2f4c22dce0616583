#include "platform/audio/RecordingAudio.h"

namespace cp {

void RecordingAudio::Play(SourceId source, const AudioClip& clip, float volume, bool loop) {
  calls.push_back({Call::Kind::Play, source, clip.name, volume, loop});
  voices[source] = {clip.name, loop};
  if (loop)
    Music(source, "play");
  else
    Sfx(clip.name, volume);
}

void RecordingAudio::Pause(SourceId source) {
  calls.push_back({Call::Kind::Pause, source, {}, 0, false});
  Music(source, "pause");
}

void RecordingAudio::Resume(SourceId source) {
  calls.push_back({Call::Kind::Resume, source, {}, 0, false});
  Music(source, "unpause");
}

void RecordingAudio::Stop(SourceId source) {
  calls.push_back({Call::Kind::Stop, source, {}, 0, false});
  Music(source, "stop");
}

void RecordingAudio::PlayOneShot(SourceId source, const AudioClip& clip, float volume) {
  calls.push_back({Call::Kind::OneShot, source, clip.name, volume, false});
  Sfx(clip.name, volume);
}

void RecordingAudio::SetVolume(SourceId source, float volume) {
  calls.push_back({Call::Kind::Volume, source, {}, volume, false});
}

void RecordingAudio::Sfx(const std::string& clip, float volume) {
  if (sfxObserver) sfxObserver(clip, volume);
}

void RecordingAudio::Music(SourceId source, std::string_view action) {
  auto voice = voices.find(source);
  if (voice == voices.end() || !voice->second.loop) return;
  if (musicObserver) musicObserver(action, voice->second.clip);
}

}  // namespace cp
