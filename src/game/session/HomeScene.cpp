#include "game/session/HomeScene.h"

#include "game/GameScenes.h"
#include "game/analytics/MyRemoteConfig.h"
#include "game/session/GameSettings.h"
#include "game/ui/PanelAudio.h"
#include "platform/content/Fields.h"
#include "platform/core/World.h"

namespace catpack {
void HomeScene::Describe(cp::Fields& fields) {
  fields.Method("PlayButton", &HomeScene::PlayButton);
}

void HomeScene::OnCreate() {
  GetWorld().clock.targetFrameRate = 60;
}

void HomeScene::OnFirstFrame() {
  GameSettings::bgSpeed = 10;
  PlayMusic();
}

void HomeScene::OnFrame() {
  if (GameSettings::isFirstISShowed) GameSettings::timeInterval += GetWorld().clock.delta;
  // The flag is raised by every way back here; clearing it reports one arrival once.
  if (MyRemoteConfig::isHomeScreen) {
    MyRemoteConfig::home_screen();
    MyRemoteConfig::isHomeScreen = false;
  }
}

void HomeScene::PlayButton() {
  PlayButtonSound();
  GetWorld().LoadScene(kRunScene);
  // A pause panel may have left the game frozen on the way here, and the home settings panel's resume ends
  // with this scene when play is pressed within its half second: the run starts running and heard.
  GetWorld().clock.timeScale = 1;
  SetGlobalAudioPause(GetWorld(), false);
  GameSettings::CountNewRun();
  MyRemoteConfig::game_start_home();
}

}  // namespace catpack
