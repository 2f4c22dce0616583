/*
 * Small wrappers that reach the sound managers through their static instances and the global pause
 * through the world's audio service.
 */
#include "game/ui/PanelAudio.h"

#include "game/audio/BGMManager.h"
#include "game/audio/SFXManager.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"

namespace catpack {

void PlayButtonSound() {
  if (SFXManager* sfx = SFXManager::sfxInstance) sfx->PlaySFX(sfx->button, 1);
}

void PlayMusic() {
  if (BGMManager* bgm = BGMManager::bgmInstance) bgm->PlayBGM();
}

void PauseMusicSource() {
  // The manager can exist with no source assigned, so both pointers are tested.
  if (BGMManager* bgm = BGMManager::bgmInstance; bgm && bgm->BGM_Audio) bgm->BGM_Audio->Pause();
}

void SetGlobalAudioPause(cp::World& world, bool paused) {
  world.Service<cp::Audio>().SetPaused(paused);
}

}  // namespace catpack
