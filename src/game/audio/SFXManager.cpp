/*
 * Plays sound effects for the whole process through one registered instance. OnCreate claims the
 * shared pointer, the first frame prepares the source, and the destructor gives the pointer up.
 */
#include "game/audio/SFXManager.h"

#include "game/SingleInstance.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Fields.h"
#include "platform/core/Log.h"

namespace catpack {

void SFXManager::Describe(cp::Fields& fields) {
  fields.Add("Audio", &SFXManager::Audio);
  fields.Add("button", &SFXManager::button);
  fields.Add("bomb", &SFXManager::bomb);
  fields.Add("coin", &SFXManager::coin);
  fields.Add("catDie", &SFXManager::catDie);
  fields.Add("catRescue", &SFXManager::catRescue);
  fields.Add("sfxToggle", &SFXManager::sfxToggle);
  fields.Static("sfxInstance", &sfxInstance);
}

void SFXManager::OnCreate() {
  RegisterSingleInstance(*this, sfxInstance);
}

void SFXManager::OnFirstFrame() {
  // A copy that did not become the live instance must leave its source alone and report nothing.
  if (sfxInstance != this) return;
  if (Audio)
    Audio->ignoreGlobalPause = true;
  else
    cp::Log::Error(GetObject().name + "/SFXManager.Audio: not set, no effect can be played");
}

SFXManager::~SFXManager() {
  ReleaseSingleInstance(*this, sfxInstance);
}

void SFXManager::PlaySFX(const std::string& audioClip, float volumeScale) {
  // The live instance's switch and source decide, even when the call comes through another copy.
  // An instance must be registered by then.
  SFXManager& live = *sfxInstance;
  if (live.sfxToggle && live.Audio) live.Audio->PlayOneShot(audioClip, volumeScale);
}

}  // namespace catpack
