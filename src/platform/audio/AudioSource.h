#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/audio/AudioBackend.h"
#include "platform/core/Component.h"

namespace cp {

class Audio;
class Fields;

// A sound emitter on a scene object: its own clip on one voice, plus one-shots laid over it.
//
// Play starts the clip from its beginning, or resumes it when the source is paused; UnPause only
// resumes. Pause holds the voice and the one-shots; Stop ends both. The global pause (Audio) holds a
// source without changing its own state, unless `ignoreGlobalPause` is set; one-shots asked of a held or
// paused source are not played. A source plays while its object is active: deactivation stops it, and
// activation plays the clip again if `playOnCreate` is set.
class AudioSource : public Component {
 public:
  std::string clip;
  float volume = 1;
  bool loop = false;
  bool playOnCreate = false;
  bool ignoreGlobalPause = false;

  static void Describe(Fields& fields);

  void Play();
  void Pause();
  void UnPause();
  void Stop();
  void PlayOneShot(std::string_view oneShotClip, float volumeScale = 1);
  void SetVolume(float value);

  // Started and neither paused, stopped nor run to its end. The global pause does not change it.
  bool IsPlaying() const { return state == State::Playing; }
  bool IsPaused() const { return state == State::Paused; }
  // Playing and not held by the global pause: it sounds now.
  bool IsAudible() const { return IsPlaying() && !HeldByGlobalPause(); }

  void OnActivated() override;
  void OnDeactivated() override;
  void OnDestroyed() override;
  ~AudioSource() override;

  // Called by Audio: tells the backend to hold or go on as the pause states now require, and moves a
  // clip that does not loop towards its end.
  void Sync();
  void Advance(float realSeconds);

 private:
  enum class State { Stopped, Playing, Paused };

  bool HeldByGlobalPause() const;
  std::optional<AudioClip> Resolve(std::string_view name) const;
  void Leave();

  Audio* audio = nullptr;  // while active
  AudioBackend::SourceId id = 0;
  State state = State::Stopped;
  bool voice = false;        // the backend has a voice for this source's clip
  bool voicePaused = false;  // what the backend was last told about it
  bool sounded = false;      // anything was sent since the last stop
  std::string voiceClip;
  float voiceSeconds = 0;
  float played = 0;
};

}  // namespace cp
