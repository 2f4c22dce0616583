// Revive, game over and the buttons that leave the run.
#include "game/GameScenes.h"
#include "game/ads/InterstitialPacing.h"
#include "game/analytics/MyRemoteConfig.h"
#include "game/player/PlayerManager.h"
#include "game/session/GameSettings.h"
#include "game/ui/PanelAudio.h"
#include "game/ui/PauseButtonGate.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/services/AdMediation.h"
#include "platform/ui/Button.h"

namespace catpack {
namespace {

constexpr float kRunBackgroundSpeed = 10;

void SetInteractable(cp::Button* button, bool interactable) {
  if (button) button->interactable = interactable;
}

// Music stops with the world while a panel covers the run; the music source ignores the global pause, so it
// is paused on its own.
void PauseAllAudio(cp::World& world) {
  SetGlobalAudioPause(world, true);
  PauseMusicSource();
}

// Once the player leaves a finished run, its game-over routines must not act again: one of them resumes later
// in the same frame as the button press and would put the global audio pause back on for the next scene.
// The run scene goes at the next frame anyway; ending the hub's routines now only drops those last effects.
void EndRunRoutines(cp::Object& hub) {
  hub.SetActive(false);
}

}  // namespace

void GameSettings::ShowPanel(cp::Object* panel, bool shown) {
  if (!panel) return;
  panel->SetActive(shown);
  if (pauseButtonGate) pauseButtonGate->PanelsChanged();
}

cp::Routine GameSettings::DisplayRevivePanel() {
  co_await cp::WaitGameSeconds(1);
  ShowPanel(revivePanel, true);
  // The button is settled once, now: a video that turns up later does not enable it.
  if (is_rv_available) {
    CheckConnection(1);
  } else if (isCheckingRVads) {
    SetInteractable(reviveBtn, false);
    MyRemoteConfig::rv_not_ready();
    isCheckingRVads = false;
  }
  PauseAllAudio(GetWorld());
  currentSpeed = 0;
  bgSpeed = 0;
  MyRemoteConfig::revive_screen();
}

void GameSettings::rv_ads(int result) {
  if (!isCheckingRVads) return;
  const bool reachable = result == 0;
  SetInteractable(reviveBtn, reachable);
  if (reachable)
    MyRemoteConfig::rv_ready();
  else
    MyRemoteConfig::rv_not_ready();
  isCheckingRVads = false;
}

void GameSettings::ReviveBtn() {
  if (!rv_flag) return;
  // The revive is granted on the press; it does not wait for the video to finish.
  if (is_rv_available) {
    GetWorld().Service<cp::AdMediation>().ShowRewardedVideo();
    StartRoutine(PauseGameAfterRewarded());
    PlayButtonSound();
    ShowPanel(revivePanel, false);
    maxSpeed = previousMaxSpeed;
    currentSpeed = previousSpeed;
    bgSpeed = kRunBackgroundSpeed;
    isPlaying = true;
    isGameover = true;  // the run's one revive is used: the next empty pack ends the run
    isPausing = false;
    isReviving = false;
    countdownNumber = 6;
    SetGlobalAudioPause(GetWorld(), false);
    if (playerManager) {
      playerManager->ReviveCat();
      if (playerManager->shadow) playerManager->shadow->SetActive(true);
    }
    isReviveBtnClicked = true;
    isUsingReviveInGameBefore = true;
    PlayMusic();
  }
  rv_flag = false;
}

void GameSettings::NoThanksBtn() {
  // Only while the countdown still runs; the revive is given up like an expired countdown gives it up.
  if (!isReviving || isGameover) return;
  PlayButtonSound();
  rv_flag = false;
  EndCountdown();
}

cp::Routine GameSettings::PauseGameAfterRewarded() {
  cp::World& world = GetWorld();
  ShowPanel(pausePanel, true);
  world.clock.timeScale = 0;
  co_await cp::WaitRealSeconds(0.75f);
  world.clock.timeScale = 1;
  ShowPanel(pausePanel, false);
}

cp::Routine GameSettings::DisplayGameoverPanel() {
  // Started every frame once the run is over; the flags below make the once-per-run parts happen once.
  co_await cp::WaitGameSeconds(0.5f);
  GameOverPacingStep(*this);
  co_await cp::WaitGameSeconds(1);
  bgSpeed = 0;
  currentSpeed = 0;
  ShowPanel(gameoverPanel, true);
  ShowPanel(revivePanel, false);
  PauseAllAudio(GetWorld());
  if (gameEnd_flag) {
    MyRemoteConfig::gameover_screen();
    MyRemoteConfig::game_end_count();
    MyRemoteConfig::game_end_revive();
    MyRemoteConfig::game_end_currency_earned();
    MyRemoteConfig::game_end_total_play_time();
    gameEnd_flag = false;
  }
}

void GameSettings::HomeBtn() {
  PlayButtonSound();
  SetGlobalAudioPause(GetWorld(), false);
  GetWorld().LoadScene(kHomeScene);
  MyRemoteConfig::isHomeScreen = true;
  EndRunRoutines(GetObject());
}

void GameSettings::PlayAgainBtn() {
  PlayButtonSound();
  GetWorld().LoadScene(kRunScene);
  SetGlobalAudioPause(GetWorld(), false);
  bgSpeed = kRunBackgroundSpeed;
  CountNewRun();
  MyRemoteConfig::game_start_gameover();
  MyRemoteConfig::isHomeScreen = true;
  PlayMusic();
  EndRunRoutines(GetObject());
}

void GameSettings::GoHomeInSettingScreen() {
  PlayButtonSound();
  PauseScreenPacingStep(*this);
  StartRoutine(BackHome());
}

void GameSettings::CountNewRun() {
  numberOfSession += 1;
  isUsingReviveInGameBefore = false;
}

cp::Routine GameSettings::BackHome() {
  // Half a second of real time lets an interstitial that was just asked for come up before the scene goes.
  co_await cp::WaitRealSeconds(BackHomeWaitsForInterstitial() ? 0.5f : 0.0f);
  cp::World& world = GetWorld();
  world.clock.timeScale = 1;
  SetGlobalAudioPause(world, false);
  world.LoadScene(kHomeScene);
  MyRemoteConfig::isHomeScreen = true;
}

}  // namespace catpack
