#pragma once
#include <cstddef>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace cp {
class Button;
class Fields;
class Object;
class Slider;
class Text;
}  // namespace cp

namespace catpack {

class PauseButtonGate;
class PlayerManager;

// The run scene's hub on the object "GameSettings": speed, distance and score, the counters on the screen,
// the revive countdown, game over and the records. Other run-scene components find it by that name and use
// its public fields directly. The statics carry the session across scene loads for the life of the process.
//
// GameSettings.cpp holds creation, the first frame and the frame update; GameSettingsFlow.cpp the timed
// routines and button handlers of revive, game over and leaving the run.
class GameSettings : public cp::Component {
 public:
  static void Describe(cp::Fields& fields);

  // The distance ramp: once the whole distance is above `above`, the speed rises up to `maxSpeed`.
  struct SpeedStep {
    float above;
    float maxSpeed;
  };
  static constexpr SpeedStep kSpeedSteps[] = {{500, 15}, {1000, 16.5f}, {1500, 18}};

  // Scene references and state, in declaration order.
  cp::Button* reviveBtn = nullptr;
  cp::Object* revivePanel = nullptr;
  cp::Object* gameoverPanel = nullptr;
  cp::Object* pausePanel = nullptr;
  float dis = 0;  // the whole-number distance (floor of distance): shown, drives the speed ramp, the score
  float distance = 0;
  cp::Text* distanceText = nullptr;
  cp::Text* numberOfCatsText = nullptr;
  cp::Text* coinText = nullptr;
  cp::Text* fishText = nullptr;
  int coinCollected = 0;
  int fishCollected = 0;
  PlayerManager* playerManager = nullptr;
  bool isPlaying = false;
  bool isGameover = false;
  bool isPausing = true;
  bool isReviving = false;
  bool isReviveBtnClicked = false;
  float previousSpeed = 0;
  float previousMaxSpeed = 0;
  float minSpeed = 0;
  float maxSpeed = 0;
  float currentSpeed = 0;
  float speedMultiplier = 0;
  int numberOfCatboxHit = 0;
  int numberOfCatbinHit = 0;
  int numberOfCatcageHit = 0;
  cp::Slider* countdownCircle = nullptr;
  float countdownNumber = 6;
  bool flag = true;  // taps may still shorten the revive countdown
  float currentScore = 0;
  float currentHighestScore = 0;
  float newHighestScore = 0;
  int ignoreTutorialLevel = 0;
  bool isDelaySessionIncreasing = true;
  bool rv_flag = true;       // the revive button may still be handled
  bool fs_flag = true;       // this run may still make the first-interstitial attempt
  bool gameEnd_flag = true;  // this run's game-end analytics are still to be sent
  bool is_rv_available = false;
  bool isCheckingRVads = true;  // the revive button's availability is not settled yet in this run

  // Session state that outlives a run scene, in declaration order.
  static inline bool isTutorialEnd = false;
  static inline bool isTutorialPlay = false;
  static inline bool isUsingReviveInGameBefore = false;
  static inline float bgSpeed = 10;
  static inline int numberOfSession = 0;
  static inline float timeInterval = 0;
  static inline int delaySession = 0;
  static inline bool isFirstISShowed = false;
  static inline int rv_ready_count = 0;
  static inline int rv_not_ready_count = 0;
  static inline int rv_show_count = 0;
  static inline int rv_show_failed_count = 0;
  static inline int rv_finish_count = 0;
  static inline int rv_click_count = 0;
  static inline int fs_request_count = 0;
  static inline int fs_request_failed_count = 0;
  static inline int fs_request_success_count = 0;
  static inline int fs_ready_count = 0;
  static inline int fs_not_ready_count = 0;
  static inline int fs_show_count = 0;
  static inline int fs_show_failed_count = 0;
  static inline int fs_click_count = 0;
  static inline int bn_request_count = 0;
  static inline int bn_request_failed_count = 0;
  static inline int bn_request_success_count = 0;
  static inline int bn_click_count = 0;
  static inline int game_start_count = 0;
  static inline int game_end_count = 0;
  static inline int gold_earned = 0;
  static inline int fish_earned = 0;
  static inline float total_play_time = 0;
  static inline std::string fs_show_placement;  // empty until the first interstitial attempt

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnAppPause(bool isPaused) override;

  // Starts one connectivity probe whose result goes to rv_ads (i = 1) or RemoteConfigConnection (i = 2),
  // in a later frame; any other i starts none.
  void CheckConnection(int i);
  void RemoteConfigConnection(int result);

  // Revive, game over and leaving the run.
  cp::Routine DisplayRevivePanel();
  cp::Routine DisplayGameoverPanel();
  cp::Routine PauseGameAfterRewarded();
  cp::Routine BackHome();
  void rv_ads(int result);
  void ReviveBtn();
  // The revive panel's "No thanks": the countdown ends now and the game-over sequence follows.
  void NoThanksBtn();
  void HomeBtn();
  void PlayAgainBtn();
  void GoHomeInSettingScreen();
  // A new run is about to start (the home screen's play, play again): one more session, and no revive used
  // in it yet, so its game_start is reported.
  static void CountNewRun();

 private:
  void ReportUnsetReferences() const;
  // Shows or hides one of the run's panels, and tells the pause button's gate in the same step.
  void ShowPanel(cp::Object* panel, bool shown);
  std::size_t CatCount() const;
  void AdvanceDistance(float delta);
  void ApplySpeedRamp();
  void RaiseSpeed();
  void OpenReviveCountdown();
  void RunCountdown(float delta);
  void EndCountdown();
  void EndRun();
  void HidePack();
  void ClampHitCounters();

  PauseButtonGate* pauseButtonGate = nullptr;  // looked up at creation; none: the pause button always shows
};

}  // namespace catpack
