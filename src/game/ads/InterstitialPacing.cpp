/*
 * Decides after a run and on the pause screen whether to ask for an interstitial. Until the first
 * one has been requested, numberOfSession gates the attempt; from then on each counted step raises
 * delaySession, and the step that brings it to is_show_after_game checks the elapsed time and
 * restarts the count. The counters are static fields of GameSettings, so both screens feed one
 * count.
 */
#include "game/ads/InterstitialPacing.h"

#include <string>

#include "game/ads/Placements.h"
#include "game/analytics/MyRemoteConfig.h"
#include "game/session/GameSettings.h"
#include "platform/core/World.h"
#include "platform/services/AdMediation.h"

namespace catpack {

namespace {

// Asks for an interstitial at `placement`; true when one was ready and its show was requested.
bool Attempt(cp::AdMediation& ads, const std::string& placement) {
  const bool ready = ads.IsInterstitialReady();
  if (ready) {
    MyRemoteConfig::fs_ready(placement);
    // Stored before the show call, because Setup's show, failure and click handlers read this
    // field to learn which placement to report.
    GameSettings::fs_show_placement = placement;
    ads.ShowInterstitial();
  } else {
    MyRemoteConfig::fs_not_ready(placement);
    GameSettings::fs_show_placement = placement;
  }
  return ready;
}

bool FirstInterstitialDue() {
  return GameSettings::numberOfSession >= MyRemoteConfig::myIC.is_first_show_game &&
         !GameSettings::isFirstISShowed;
}

// A counted run end that completes the count tries a later interstitial if enough time has passed.
void LaterInterstitialCheck(cp::AdMediation& ads, const std::string& placement) {
  if (GameSettings::delaySession != MyRemoteConfig::myIC.is_show_after_game) return;
  if (GameSettings::timeInterval >= float(MyRemoteConfig::myIC.time_interval)) Attempt(ads, placement);
  // The count restarts even when too little time has passed or no ad was ready: with
  // is_show_after_game at 3, the next try comes three counted steps later.
  GameSettings::delaySession = 0;
}

cp::AdMediation& AdsOf(GameSettings& settings) {
  return settings.GetWorld().Service<cp::AdMediation>();
}

}  // namespace

void GameOverPacingStep(bool& fsFlag, bool& isDelaySessionIncreasing, cp::AdMediation& ads) {
  if (FirstInterstitialDue() && fsFlag) {
    if (Attempt(ads, kEndScreenPlacement)) GameSettings::isFirstISShowed = true;
    // Dropped even when no ad was ready, so the next frames do not try again; isFirstISShowed then
    // stays false.
    fsFlag = false;
  }
  if (!GameSettings::isFirstISShowed) return;
  // The run that requested the first interstitial is counted as well: a delaySession of 0 becomes
  // 1 in that same call.
  if (isDelaySessionIncreasing) {
    GameSettings::delaySession += 1;
    isDelaySessionIncreasing = false;
  }
  LaterInterstitialCheck(ads, kEndScreenPlacement);
}

void PauseScreenPacingStep(cp::AdMediation& ads) {
  if (FirstInterstitialDue() && Attempt(ads, kGamePausedPlacement)) GameSettings::isFirstISShowed = true;
  if (!GameSettings::isFirstISShowed) return;
  GameSettings::delaySession += 1;
  LaterInterstitialCheck(ads, kGamePausedPlacement);
}

void GameOverPacingStep(GameSettings& settings) {
  GameOverPacingStep(settings.fs_flag, settings.isDelaySessionIncreasing, AdsOf(settings));
}

void PauseScreenPacingStep(GameSettings& settings) {
  PauseScreenPacingStep(AdsOf(settings));
}

bool BackHomeWaitsForInterstitial() {
  return GameSettings::timeInterval >= float(MyRemoteConfig::myIC.time_interval) &&
         GameSettings::delaySession >= MyRemoteConfig::myIC.is_show_after_game;
}

}  // namespace catpack
