/*
 * Drives a run from frame to frame. While cats are left, distance grows with the current speed,
 * and the distance in turn raises the speed limit and tightens the followers' jump delays. Once
 * the pack is empty, the revive countdown opens; when it runs out, the run is marked over and the
 * score is checked against the stored record. The flags isReviving and isGameover decide which of
 * these stages a frame enters, and the pack size is read from PlayerManager each time it is
 * needed.
 */
#include "game/session/GameSettings.h"

#include <cmath>
#include <string>
#include <utility>

#include "game/SceneLookup.h"
#include "game/ads/AdLoadRequests.h"
#include "game/analytics/MyRemoteConfig.h"
#include "game/audio/BGMManager.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerManager.h"
#include "game/ui/PauseButtonGate.h"
#include "platform/content/Fields.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/net/ConnectivityProbe.h"
#include "platform/services/AdMediation.h"
#include "platform/services/Analytics.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace catpack {

namespace {

// Labels are looked up by name and may be null; a missing one is skipped so the run can go on.
void SetText(cp::Text* label, std::string text) {
  if (label) label->text = std::move(text);
}

}  // namespace

void GameSettings::Describe(cp::Fields& f) {
  f.Add("reviveBtn", &GameSettings::reviveBtn);
  f.Add("revivePanel", &GameSettings::revivePanel);
  f.Add("gameoverPanel", &GameSettings::gameoverPanel);
  f.Add("pausePanel", &GameSettings::pausePanel);
  f.Add("minSpeed", &GameSettings::minSpeed);
  f.Add("maxSpeed", &GameSettings::maxSpeed);
  f.Add("speedMultiplier", &GameSettings::speedMultiplier);
  f.Add("countdownCircle", &GameSettings::countdownCircle);
  // Run state, readable for inspection and settable for scripted runs.
  f.Add("dis", &GameSettings::dis);
  f.Add("distance", &GameSettings::distance);
  f.Add("currentSpeed", &GameSettings::currentSpeed);
  f.Add("coinCollected", &GameSettings::coinCollected);
  f.Add("fishCollected", &GameSettings::fishCollected);
  f.Add("isPlaying", &GameSettings::isPlaying);
  f.Add("isGameover", &GameSettings::isGameover);
  f.Add("isPausing", &GameSettings::isPausing);
  f.Add("isReviving", &GameSettings::isReviving);
  f.Add("isReviveBtnClicked", &GameSettings::isReviveBtnClicked);
  f.Add("countdownNumber", &GameSettings::countdownNumber);
  f.Add("currentScore", &GameSettings::currentScore);
  f.Add("newHighestScore", &GameSettings::newHighestScore);
  f.Add("numberOfCatboxHit", &GameSettings::numberOfCatboxHit);
  f.Add("numberOfCatbinHit", &GameSettings::numberOfCatbinHit);
  f.Add("numberOfCatcageHit", &GameSettings::numberOfCatcageHit);
  f.Add("is_rv_available", &GameSettings::is_rv_available);

  f.Static("isTutorialEnd", &isTutorialEnd);
  f.Static("isTutorialPlay", &isTutorialPlay);
  f.Static("isUsingReviveInGameBefore", &isUsingReviveInGameBefore);
  f.Static("bgSpeed", &bgSpeed);
  f.Static("numberOfSession", &numberOfSession);
  f.Static("timeInterval", &timeInterval);
  f.Static("delaySession", &delaySession);
  f.Static("isFirstISShowed", &isFirstISShowed);
  f.Static("rv_ready_count", &rv_ready_count);
  f.Static("rv_not_ready_count", &rv_not_ready_count);
  f.Static("rv_show_count", &rv_show_count);
  f.Static("rv_show_failed_count", &rv_show_failed_count);
  f.Static("rv_finish_count", &rv_finish_count);
  f.Static("rv_click_count", &rv_click_count);
  f.Static("fs_request_count", &fs_request_count);
  f.Static("fs_request_failed_count", &fs_request_failed_count);
  f.Static("fs_request_success_count", &fs_request_success_count);
  f.Static("fs_ready_count", &fs_ready_count);
  f.Static("fs_not_ready_count", &fs_not_ready_count);
  f.Static("fs_show_count", &fs_show_count);
  f.Static("fs_show_failed_count", &fs_show_failed_count);
  f.Static("fs_click_count", &fs_click_count);
  f.Static("bn_request_count", &bn_request_count);
  f.Static("bn_request_failed_count", &bn_request_failed_count);
  f.Static("bn_request_success_count", &bn_request_success_count);
  f.Static("bn_click_count", &bn_click_count);
  f.Static("game_start_count", &game_start_count);
  f.Static("game_end_count", &game_end_count);
  f.Static("gold_earned", &gold_earned);
  f.Static("fish_earned", &fish_earned);
  f.Static("total_play_time", &total_play_time);
  f.Static("fs_show_placement", &fs_show_placement);

  f.Method("ReviveBtn", &GameSettings::ReviveBtn);
  f.Method("HomeBtn", &GameSettings::HomeBtn);
  f.Method("PlayAgainBtn", &GameSettings::PlayAgainBtn);
  f.Method("GoHomeInSettingScreen", &GameSettings::GoHomeInSettingScreen);
}

void GameSettings::OnCreate() {
  cp::World& world = GetWorld();
  const cp::Object& self = GetObject();
  playerManager = FindComponentNamed<PlayerManager>(self, "PlayerManager");
  distanceText = FindComponentNamed<cp::Text>(self, "DistanceText");
  numberOfCatsText = FindComponentNamed<cp::Text>(self, "NumberOfCatsText");
  coinText = FindComponentNamed<cp::Text>(self, "CoinText");
  fishText = FindComponentNamed<cp::Text>(self, "FishText");
  ReportUnsetReferences();
  // Has to be looked up before the ShowPanel calls below, which report each panel's state to this
  // gate.
  pauseButtonGate = world.FindComponent<PauseButtonGate>();
  ShowPanel(revivePanel, false);
  ShowPanel(gameoverPanel, false);
  ShowPanel(pausePanel, false);
  // The run starts at its slowest, and RaiseSpeed climbs from here towards maxSpeed.
  currentSpeed = minSpeed;
  bgSpeed = 10;
  world.clock.targetFrameRate = 60;
  ignoreTutorialLevel = world.Service<cp::StoredSettings>().GetInt("IgnoreTutorialLevel");
  // isTutorialEnd is static, so once set it also holds for later runs in this process. Any other
  // stored value leaves it unchanged.
  if (ignoreTutorialLevel == 1) isTutorialEnd = true;
}

void GameSettings::ReportUnsetReferences() const {
  // The run goes on without them, but the panels or the countdown they stand for never show.
  const std::pair<const void*, const char*> references[] = {{reviveBtn, "reviveBtn"},
                                                            {revivePanel, "revivePanel"},
                                                            {gameoverPanel, "gameoverPanel"},
                                                            {pausePanel, "pausePanel"},
                                                            {countdownCircle, "countdownCircle"}};
  for (const auto& [reference, field] : references)
    if (!reference) cp::Log::Error(GetObject().name + "/GameSettings." + field + ": not set");
}

void GameSettings::OnFirstFrame() {
  // The countdown itself starts at 6, so its first second lies above the slider's maximum.
  if (countdownCircle) countdownCircle->SetMaxValue(5);
  if (!isTutorialEnd) isTutorialPlay = false;
  isPausing = false;
  isPlaying = true;
  LoadInterstitialAd(GetWorld());
  MyRemoteConfig::game_start_count();
  // The counter is static and would otherwise carry the previous run's time into this one.
  total_play_time = 0;
  if (BGMManager::bgmInstance) BGMManager::bgmInstance->PlayBGM();
  CheckConnection(2);
}

void GameSettings::OnAppPause(bool isPaused) {
  GetWorld().Service<cp::AdMediation>().OnApplicationPause(isPaused);
}

void GameSettings::OnFrame() {
  const float delta = GetWorld().clock.delta;
  is_rv_available = GetWorld().Service<cp::AdMediation>().IsRewardedVideoAvailable();
  total_play_time += delta;
  // Time starts to add up only once isFirstISShowed is set, and being static it continues across
  // runs.
  if (isFirstISShowed) timeInterval += delta;
  if (CatCount() >= 1) AdvanceDistance(delta);
  RaiseSpeed();
  // The steps from here on build on each other within one frame: opening sets isReviving, so the
  // countdown starts at once, and a countdown that runs out sets isGameover, so EndRun follows
  // without waiting a frame.
  if (CatCount() == 0 && !isReviving && !isGameover) OpenReviveCountdown();
  if (isReviving) RunCountdown(delta);
  if (CatCount() == 0 && isGameover) EndRun();
  ClampHitCounters();
}

// Without a manager the count is 0, the same as an empty pack. A count of at least 1 therefore
// proves that playerManager is set, which ApplySpeedRamp relies on.
std::size_t GameSettings::CatCount() const {
  return playerManager ? playerManager->cloneList.size() : 0;
}

void GameSettings::AdvanceDistance(float delta) {
  distance += currentSpeed * delta;
  // The floored value is what the label, the speed ramp and the final score all use, so 500.9
  // still counts as 500.
  dis = std::floor(distance);
  SetText(distanceText, std::to_string(long(dis)));
  SetText(numberOfCatsText, "x " + std::to_string(CatCount()));
  SetText(coinText, std::to_string(coinCollected));
  SetText(fishText, std::to_string(fishCollected));
  ApplySpeedRamp();
}

void GameSettings::ApplySpeedRamp() {
  // The tests are independent and run in rising order, so the last one that passes decides. At
  // 1200 the first sets 15 and 1.5, then the second replaces them with 16.5 and 2. The limits are
  // strict: 500 changes nothing, 501 does.
  if (dis > kSpeedSteps[0].above) {
    maxSpeed = kSpeedSteps[0].maxSpeed;
    playerManager->paramOfT = 1.5f;
  }
  if (dis > kSpeedSteps[1].above) {
    maxSpeed = kSpeedSteps[1].maxSpeed;
    playerManager->paramOfT = 2;
    // Repeated every frame, so cats that join after this point get the faster run animation as
    // well.
    for (cp::Object* cat : playerManager->cloneList)
      if (auto* controller = cat->Get<PlayerController>()) controller->timeScaleOfRunAnim = 1.5f;
  }
  if (dis > kSpeedSteps[2].above) maxSpeed = kSpeedSteps[2].maxSpeed;
}

// The limit is tested before the step is added, so the climb ends with the first step that reaches
// or passes maxSpeed. The speed stands still during the revive countdown.
void GameSettings::RaiseSpeed() {
  // A step per frame, not per second: it goes on while the game is frozen.
  if (isPlaying && !isReviving && currentSpeed < maxSpeed) currentSpeed += speedMultiplier;
}

void GameSettings::OpenReviveCountdown() {
  HidePack();
  previousSpeed = currentSpeed;
  previousMaxSpeed = maxSpeed;
  StartRoutine(DisplayRevivePanel());
  // Keeps OnFrame from opening the countdown again in the next frame, and lets RunCountdown start
  // in this one.
  isReviving = true;
}

void GameSettings::RunCountdown(float delta) {
  countdownNumber -= delta;
  // Set before the tap is handled, so a second taken off by a tap shows on the circle one frame
  // later.
  if (countdownCircle) countdownCircle->SetValue(countdownNumber);
  if (countdownNumber < 0) EndCountdown();
  // A tap anywhere takes a second off, until the last second.
  const cp::Input& input = GetWorld().Service<cp::Input>();
  if (input.TouchCount() >= 1 && input.GetTouch(0).phase == cp::TouchPhase::Began && flag)
    countdownNumber -= 1;
  // A tap at 3.4 leads to 2.4 and taps still count; a tap at 1.5 leads to 0.5, and from then on
  // only time runs the countdown down.
  if (countdownNumber <= 1) flag = false;
}

void GameSettings::EndCountdown() {
  // Holds the value at zero for its readers. While isReviving stays set, the next frame's delta
  // takes it below zero again and this method runs once more.
  countdownNumber = 0;
  if (reviveBtn) reviveBtn->interactable = false;
  isGameover = true;
  StartRoutine(DisplayGameoverPanel());
}

void GameSettings::EndRun() {
  HidePack();
  if (!isReviveBtnClicked) isUsingReviveInGameBefore = false;
  gold_earned = coinCollected;
  fish_earned = fishCollected;
  // dis no longer changes here, because AdvanceDistance runs only with cats in the pack.
  currentScore = dis;
  cp::StoredSettings& stored = GetWorld().Service<cp::StoredSettings>();
  currentHighestScore = stored.GetFloat("CurrentHighestScore");
  // Saving the new record under both keys makes this true just once per record: 820 against 640 is
  // stored, and in the next frame 820 is no longer greater than 820.
  if (currentScore > currentHighestScore) {
    newHighestScore = currentScore;
    stored.SetFloat("HighestScore", currentScore);
    stored.SetFloat("CurrentHighestScore", currentScore);
  }
  // Started again every frame while the run stays over; the panel routine guards its once-only effects.
  StartRoutine(DisplayGameoverPanel());
}

void GameSettings::HidePack() {
  if (playerManager && playerManager->shadow) playerManager->shadow->SetActive(false);
  // Written directly because AdvanceDistance, which normally updates this label, does not run with
  // an empty pack.
  SetText(numberOfCatsText, "x 0");
}

// The counters are public and can be changed from outside, so they are brought back to zero at the
// end of each frame.
void GameSettings::ClampHitCounters() {
  if (numberOfCatboxHit < 0) numberOfCatboxHit = 0;
  if (numberOfCatbinHit < 0) numberOfCatbinHit = 0;
  if (numberOfCatcageHit < 0) numberOfCatcageHit = 0;
}

void GameSettings::CheckConnection(int i) {
  // Rejected before the probe starts, so the callback only has to tell 2 from 1.
  if (i != 1 && i != 2) return;
  // The answer comes in a later frame; by then the run scene may be gone.
  cp::Ref<cp::Object> self = GetObject().Handle();
  GetWorld().Service<cp::ConnectivityProbe>().Start([this, self, i](int result) {
    // The handle is tested before anything touches `this`, which would dangle if the object had
    // been destroyed in the meantime.
    if (!self) return;
    if (i == 2)
      RemoteConfigConnection(result);
    else
      rv_ads(result);
  });
}

void GameSettings::RemoteConfigConnection(int result) {
  // Only a result of 0 counts as connected; every other value is reported as offline.
  GetWorld().Service<cp::Analytics>().SetUserProperty("connection", result == 0 ? "online" : "offline");
}

}  // namespace catpack
