#include "game/audio/BGMManager.h"

#include "game/SceneLookup.h"
#include "game/SingleInstance.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Fields.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace catpack {

void BGMManager::Describe(cp::Fields& fields) {
  fields.Add("bgmToggle", &BGMManager::bgmToggle);
  fields.Static("bgmInstance", &bgmInstance);
}

void BGMManager::OnCreate() {
  if (!RegisterSingleInstance(*this, bgmInstance)) return;
  // Resolved now rather than on the first frame: the run scene's first frame may ask for music before
  // this manager has had its own.
  BGM_Audio = FindComponentNamed<cp::AudioSource>(GetObject(), "BGM_Audio");
}

void BGMManager::OnFirstFrame() {
  if (bgmInstance == this && BGM_Audio) BGM_Audio->ignoreGlobalPause = true;
}

BGMManager::~BGMManager() {
  ReleaseSingleInstance(*this, bgmInstance);
}

void BGMManager::PlayBGM() {
  BGMManager& live = *bgmInstance;
  if (live.bgmToggle) {
    if (live.BGM_Audio) live.BGM_Audio->Play();
    cp::Log::Info("bgm playing");
  } else {
    if (live.BGM_Audio) live.BGM_Audio->Pause();
    cp::Log::Info("bgm stopped");
  }
}

}  // namespace catpack
