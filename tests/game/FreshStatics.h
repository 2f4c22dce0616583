#pragma once
#include "game/ads/Setup.h"
#include "game/analytics/MyRemoteConfig.h"
#include "game/session/GameSettings.h"
#include "platform/core/MainThread.h"

namespace catpack::testing {

// Puts every static of the session and the services back to a fresh process's values: each test that calls
// it is a new app start.
inline void ResetProcessStatics() {
  cp::MainThread::Instance().Drain();  // continuations of an earlier world find their objects gone
  MyRemoteConfig::isGotAttributionEvent = false;
  MyRemoteConfig::isHomeScreen = false;
  MyRemoteConfig::isInitAttributionSuccess = false;
  MyRemoteConfig::isFetchingFirstTime = true;
  MyRemoteConfig::myIC = {};
  MyRemoteConfig::eventConfigs.reset();
  MyRemoteConfig::myRCInstance = nullptr;
  catpack::Setup::userID.clear();
  catpack::Setup::appKey.clear();
  catpack::Setup::adQualityAppKey.clear();
  catpack::Setup::isSdkInitializing = true;
  for (int* counter : {&GameSettings::rv_ready_count,
                       &GameSettings::rv_not_ready_count,
                       &GameSettings::rv_show_count,
                       &GameSettings::rv_show_failed_count,
                       &GameSettings::rv_finish_count,
                       &GameSettings::rv_click_count,
                       &GameSettings::fs_request_count,
                       &GameSettings::fs_request_failed_count,
                       &GameSettings::fs_request_success_count,
                       &GameSettings::fs_ready_count,
                       &GameSettings::fs_not_ready_count,
                       &GameSettings::fs_show_count,
                       &GameSettings::fs_show_failed_count,
                       &GameSettings::fs_click_count,
                       &GameSettings::bn_request_count,
                       &GameSettings::bn_request_failed_count,
                       &GameSettings::bn_request_success_count,
                       &GameSettings::bn_click_count,
                       &GameSettings::game_start_count,
                       &GameSettings::game_end_count,
                       &GameSettings::gold_earned,
                       &GameSettings::fish_earned,
                       &GameSettings::numberOfSession,
                       &GameSettings::delaySession})
    *counter = 0;
  GameSettings::isTutorialEnd = false;
  GameSettings::isTutorialPlay = false;
  GameSettings::isUsingReviveInGameBefore = false;
  GameSettings::bgSpeed = 10;
  GameSettings::isFirstISShowed = false;
  GameSettings::timeInterval = 0;
  GameSettings::total_play_time = 0;
  GameSettings::fs_show_placement.clear();
}

}  // namespace catpack::testing
