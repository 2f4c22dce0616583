/*
 * Turns the play state of one source into backend calls. Play, Pause, UnPause and Stop change the
 * state, and Sync compares what the state and the global pause require with what the backend was
 * last told, so it sends a call only on a change. Activation fetches the Audio service and an id,
 * both needed before a sound can reach the backend. Advance counts the playing time of a clip that
 * does not loop and stops the source when the clip has run out.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/Audio.h"
#include "platform/audio/AudioLibrary.h"
#include "platform/content/Fields.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace cp {

void AudioSource::Describe(Fields& fields) {
  fields.Add("clip", &AudioSource::clip);
  fields.Add("volume", &AudioSource::volume);
  fields.Add("loop", &AudioSource::loop);
  fields.Add("playOnCreate", &AudioSource::playOnCreate);
  fields.Add("ignoreGlobalPause", &AudioSource::ignoreGlobalPause);
  fields.Method("Play", &AudioSource::Play);
  fields.Method("Pause", &AudioSource::Pause);
  fields.Method("UnPause", &AudioSource::UnPause);
  fields.Method("Stop", &AudioSource::Stop);
}

AudioSource::~AudioSource() {
  if (audio) audio->Remove(*this, id);
}

void AudioSource::OnActivated() {
  if (auto* service = GetWorld().TryService<Audio>()) {
    audio = service;
    id = audio->Add(*this);
  }
  if (playOnCreate) Play();
}

void AudioSource::OnDeactivated() {
  Leave();
}

void AudioSource::OnDestroyed() {
  Leave();
}

void AudioSource::Leave() {
  // Stop needs the service and the id, so it comes before Remove; clearing the pointer afterwards
  // keeps a second Leave or the destructor from removing the source twice.
  Stop();
  if (audio) audio->Remove(*this, id);
  audio = nullptr;
}

bool AudioSource::HeldByGlobalPause() const {
  return audio && audio->Paused() && !ignoreGlobalPause;
}

std::optional<AudioClip> AudioSource::Resolve(std::string_view name) const {
  const auto* library = GetWorld().TryService<AudioLibrary>();
  if (!library) return AudioClip{std::string(name), 0};
  if (const AudioClip* found = library->Find(name)) return *found;
  Log::Error(GetObject().name + "/AudioSource: no audio clip named \"" + std::string(name) + "\"");
  return std::nullopt;
}

void AudioSource::Play() {
  // A paused source resumes only if its clip is unchanged; a clip assigned during the pause starts
  // from its beginning.
  if (state == State::Paused && voiceClip == clip) return UnPause();
  auto resolved = Resolve(clip);
  if (!resolved) return;
  state = State::Playing;
  voiceClip = resolved->name;
  voiceSeconds = resolved->seconds;
  played = 0;
  if (!audio) return;
  audio->Backend().Play(id, *resolved, volume, loop);
  voice = sounded = true;
  // The new voice starts unpaused, so Sync pauses it at once when the global pause holds this
  // source.
  voicePaused = false;
  Sync();
}

void AudioSource::Pause() {
  if (state != State::Playing) return;
  state = State::Paused;
  Sync();
}

void AudioSource::UnPause() {
  if (state != State::Paused) return;
  state = State::Playing;
  Sync();
}

void AudioSource::Stop() {
  state = State::Stopped;
  played = 0;
  if (audio && sounded) audio->Backend().Stop(id);
  voice = sounded = voicePaused = false;
}

void AudioSource::PlayOneShot(std::string_view oneShotClip, float volumeScale) {
  if (state == State::Paused || HeldByGlobalPause()) return;
  auto resolved = Resolve(oneShotClip);
  if (!resolved || !audio) return;
  audio->Backend().PlayOneShot(id, *resolved, volume * volumeScale);
  sounded = true;
}

void AudioSource::SetVolume(float value) {
  volume = value;
  if (audio && voice) audio->Backend().SetVolume(id, volume);
}

void AudioSource::Sync() {
  if (!audio || !voice) return;
  const bool hold = state == State::Paused || HeldByGlobalPause();
  if (hold == voicePaused) return;
  voicePaused = hold;
  if (hold)
    audio->Backend().Pause(id);
  else
    audio->Backend().Resume(id);
}

void AudioSource::Advance(float realSeconds) {
  Sync();  // content or game code may have changed ignoreGlobalPause
  if (!IsAudible() || loop) return;
  played += realSeconds;
  // The small margin absorbs rounding in the summed deltas: a 0.5 s clip advanced by 0.25 s ends
  // on the second step.
  if (played + 1e-6f < voiceSeconds) return;
  // The clip ran out on its own: the backend's voice is over, the source is stopped.
  state = State::Stopped;
  // The flag for sent sounds stays set, so a later Stop still ends one-shots that outlast the
  // clip.
  voice = voicePaused = false;
  played = 0;
}

}  // namespace cp
