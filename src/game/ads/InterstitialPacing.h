#pragma once

namespace cp {
class AdMediation;
}

namespace catpack {

class GameSettings;

// When interstitials are shown between runs, paced by the remote values in MyRemoteConfig::myIC and the
// session counters of GameSettings.

// The game-over step of DisplayGameoverPanel (placement "end_screen"). Safe to call every frame after a run
// has ended: the run's fs_flag and isDelaySessionIncreasing make it act once per run.
void GameOverPacingStep(GameSettings& settings);

// The first action of GoHomeInSettingScreen after its button sound (placement "game_paused"); counts like a
// run end.
void PauseScreenPacingStep(GameSettings& settings);

// Whether BackHome waits 0.5 s of real time before loading the home scene: timeInterval has reached
// time_interval and delaySession has reached is_show_after_game.
bool BackHomeWaitsForInterstitial();

// The same steps on the run's two flags and the ad service.
void GameOverPacingStep(bool& fsFlag, bool& isDelaySessionIncreasing, cp::AdMediation& ads);
void PauseScreenPacingStep(cp::AdMediation& ads);

}  // namespace catpack
