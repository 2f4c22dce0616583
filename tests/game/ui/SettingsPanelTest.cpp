/*
 * Clicks the buttons of the home screen and of a run by name and checks what they do to game time,
 * sound, vibration and the button pictures. Each test starts one of the two scenes through
 * FlowFixture, clicks, lets frames pass and reads the outcome from the managers, the event counts,
 * the stored settings or the sprite names. The effects, music and vibration switches live in
 * static manager instances, so they outlast a change of scene. Going back to their starting values
 * takes ShutDown and then ResetProcessStatics before the next start.
 */
#include "game/audio/BGMManager.h"
#include "game/audio/SFXManager.h"
#include "game/audio/VibrationManager.h"
#include "game/session/FlowFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Animator.h"

namespace catpack::testing {
namespace {

using SettingsPanelTest = FlowFixture;

TEST_F(SettingsPanelTest, OpeningFreezesTheRunAndSlidesThePanelInOnRealTime) {
  StartRun();
  game->Seconds(1);
  ASSERT_TRUE(game->Click("SettingButton"));
  EXPECT_EQ(TimeScale(), 0);
  EXPECT_TRUE(settings->isPausing);
  EXPECT_TRUE(game->platform.audio.Paused());
  EXPECT_EQ(EventCount("setting_screen"), 1);
  // The time scale is already 0 here, so the panel can reach "Down" within these 0.6 s only if its
  // animator runs on real time.
  game->Seconds(0.6f);
  EXPECT_EQ(game->Get<cp::Animator>("SettingsPanel")->CurrentState(), "Down");
  EXPECT_FALSE(game->Get<cp::Animator>("SettingsPanel")->IsMoving()) << "slid in while the game stood still";
  const float distance = settings->distance;
  game->Seconds(1);
  EXPECT_EQ(settings->distance, distance);
  // The platform audio reports itself paused since the click, yet the music source has to stay
  // audible through that.
  EXPECT_TRUE(BGMManager::bgmInstance->BGM_Audio->IsAudible()) << "music goes on under the panel";
}

// Back does not resume at once: at 0.45 s the run is still frozen, at 0.45 + 0.1 = 0.55 s it moves
// again. Opening the panel in between does not cancel the pending resume, so the run then goes on
// under an open panel.
TEST_F(SettingsPanelTest, BackResumesHalfASecondLaterEvenWhenReopenedMeanwhile) {
  StartRun();
  ASSERT_TRUE(game->Click("SettingButton"));
  game->Seconds(1);
  ASSERT_TRUE(game->Click("BackButton"));
  game->Seconds(0.45f);
  EXPECT_EQ(TimeScale(), 0);
  EXPECT_TRUE(settings->isPausing);
  ASSERT_TRUE(game->Click("SettingButton"));  // opened again before the resume
  game->Seconds(0.1f);
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_FALSE(settings->isPausing);
  EXPECT_FALSE(game->platform.audio.Paused());
  EXPECT_EQ(game->Get<cp::Animator>("SettingsPanel")->CurrentState(), "Down") << "the panel stays open";
}

TEST_F(SettingsPanelTest, EffectsOffSilencesEveryButtonAndTurningThemOnPlaysTheButtonSound) {
  StartHome();
  const long before = ButtonSounds();
  ASSERT_TRUE(game->Click("SFX_Button"));
  EXPECT_FALSE(SFXManager::sfxInstance->sfxToggle);
  EXPECT_EQ(ButtonSounds(), before) << "turning effects off is silent";
  ASSERT_TRUE(game->Click("BGM_Button"));
  ASSERT_TRUE(game->Click("Vibration_Button"));
  ASSERT_TRUE(game->Click("SettingButton"));
  ASSERT_TRUE(game->Click("PlayButton"));
  EXPECT_EQ(ButtonSounds(), before) << "no button is heard while effects are off";
  // The play button leads to another scene, so frames have to pass and the fixture is refreshed
  // before the switch there is clicked.
  game->Frames(2);
  Refresh();
  ASSERT_TRUE(game->Click("SFX_Button"));
  EXPECT_TRUE(SFXManager::sfxInstance->sfxToggle);
  // The sound follows the state after the click: switching effects off made no sound, switching
  // them on counts as one.
  EXPECT_EQ(ButtonSounds(), before + 1);
}

TEST_F(SettingsPanelTest, MusicSwitchPausesAndResumesTheMusicWithTheButtonSound) {
  StartHome();
  cp::AudioSource& music = *BGMManager::bgmInstance->BGM_Audio;
  ASSERT_TRUE(music.IsPlaying());
  const long before = ButtonSounds();
  ASSERT_TRUE(game->Click("BGM_Button"));
  EXPECT_FALSE(BGMManager::bgmInstance->bgmToggle);
  EXPECT_TRUE(music.IsPaused());
  ASSERT_TRUE(game->Click("BGM_Button"));
  EXPECT_TRUE(music.IsPlaying());
  // Effects are on throughout, so both clicks are heard, the one that pauses the music included.
  EXPECT_EQ(ButtonSounds(), before + 2);
}

TEST_F(SettingsPanelTest, TurningVibrationOnGivesOneShortPulseAndTurningItOffNone) {
  StartHome();
  ASSERT_TRUE(VibrationManager::vibrationInstance->vibrationToggle);
  ASSERT_TRUE(game->Click("Vibration_Button"));
  EXPECT_FALSE(VibrationManager::vibrationInstance->vibrationToggle);
  EXPECT_TRUE(game->platform.haptics.Vibrations().empty());
  ASSERT_TRUE(game->Click("Vibration_Button"));
  EXPECT_TRUE(VibrationManager::vibrationInstance->vibrationToggle);
  // The list has gathered pulses since the start, so a single entry also shows that switching off
  // added none.
  EXPECT_EQ(game->platform.haptics.Vibrations(), std::vector<int>{25});
}

TEST_F(SettingsPanelTest, SwitchesCarryAcrossScenesButNotAcrossARestart) {
  StartHome();
  ASSERT_TRUE(game->Click("BGM_Button"));
  ASSERT_TRUE(game->Click("Vibration_Button"));
  game->Frames(1);
  EXPECT_EQ(SpriteOf("BGM_Button"), "icon_music_off");
  // With this flag stored, the run starts with its normal first part instead of the tutorial.
  game->platform.settings.SetInt("IgnoreTutorialLevel", 1);
  ASSERT_TRUE(game->Click("PlayButton"));
  game->Frames(2);
  ASSERT_EQ(game->world.SceneIndex(), 1);
  // The run's pause panel shows what was switched on the home screen, and the reverse on the way back.
  EXPECT_EQ(SpriteOf("BGM_Button"), "icon_music_off");
  EXPECT_EQ(SpriteOf("Vibration_Button"), "icon_vibration_off");
  EXPECT_EQ(SpriteOf("SFX_Button"), "icon_sfx");
  ASSERT_TRUE(game->Click("SFX_Button"));
  ASSERT_TRUE(game->Click("SettingButton"));
  ASSERT_TRUE(game->Click("PauseHomeButton"));
  RunUntil([&] { return game->world.SceneIndex() == 0; }, 2);
  game->Frames(1);
  EXPECT_EQ(SpriteOf("SFX_Button"), "icon_sfx_off");
  EXPECT_EQ(SpriteOf("BGM_Button"), "icon_music_off");
  // A switch written to the settings would show up here as a further key. The loop does not ask
  // for the three keys to be present, it only rules out others.
  for (const auto& [key, value] : game->platform.settings.All())
    EXPECT_TRUE(key == "HighestScore" || key == "CurrentHighestScore" || key == "IgnoreTutorialLevel") << key;

  ShutDown();
  ResetProcessStatics();
  StartHome();
  EXPECT_TRUE(SFXManager::sfxInstance->sfxToggle);
  EXPECT_TRUE(BGMManager::bgmInstance->bgmToggle);
  EXPECT_TRUE(VibrationManager::vibrationInstance->vibrationToggle);
  EXPECT_EQ(SpriteOf("BGM_Button"), "icon_music");
}

}  // namespace
}  // namespace catpack::testing
