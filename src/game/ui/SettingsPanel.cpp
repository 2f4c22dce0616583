/*
 * Runs the open, close and switch buttons shared by both settings panels. Opening sets the pausing
 * flag, starts the slide, stops game time and pauses audio; closing starts the opposite slide and
 * leaves undoing the rest to a routine that waits in real time. The switches write straight to the
 * sound and vibration managers, and OnFrame reads them back to choose the icons. Derived classes
 * call LookUpButtons at creation, as the icons cannot be shown until the buttons are found.
 */
#include "game/ui/SettingsPanel.h"

#include "game/SceneLookup.h"
#include "game/analytics/MyRemoteConfig.h"
#include "game/audio/BGMManager.h"
#include "game/audio/SFXManager.h"
#include "game/audio/VibrationManager.h"
#include "game/ui/PanelAudio.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Fields.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/haptics/Haptics.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace catpack {
// The member names and handler names given here are the ones content refers to, so a rename has to
// be made in both places.
void SettingsPanel::DescribePanel(cp::Fields& fields) {
  fields.Add("settingPanel", &SettingsPanel::settingPanel);
  fields.Add("sfx_icon", &SettingsPanel::sfx_icon);
  fields.Add("muteSfx_icon", &SettingsPanel::muteSfx_icon);
  fields.Add("bgm_icon", &SettingsPanel::bgm_icon);
  fields.Add("muteBgm_icon", &SettingsPanel::muteBgm_icon);
  fields.Add("vibration_icon", &SettingsPanel::vibration_icon);
  fields.Add("muteVibration_icon", &SettingsPanel::muteVibration_icon);
  fields.Method("SettingButton", &SettingsPanel::SettingButton);
  fields.Method("BackButton", &SettingsPanel::BackButton);
  fields.Method("SFXButton", &SettingsPanel::SFXButton);
  fields.Method("BGMButton", &SettingsPanel::BGMButton);
  fields.Method("VibrationButton", &SettingsPanel::VibrationButton);
}

// A button that is not found stays null, and ShowIcon then skips it while its switch still works.
void SettingsPanel::LookUpButtons() {
  sfxButton = FindComponentNamed<cp::Button>(GetObject(), "SFX_Button");
  bgmButton = FindComponentNamed<cp::Button>(GetObject(), "BGM_Button");
  vibrationButton = FindComponentNamed<cp::Button>(GetObject(), "Vibration_Button");
  // The panel slides while the game is frozen.
  if (settingPanel) settingPanel->updateMode = cp::Animator::UpdateMode::RealTime;
}

void SettingsPanel::InitialiseHaptics() {
  GetWorld().Service<cp::Haptics>().Initialise();
}

// The handlers also set their icon at once, so this matters for changes made elsewhere and for the
// first display. A missing manager leaves its button's icon as it was.
void SettingsPanel::OnFrame() {
  if (SFXManager* sfx = SFXManager::sfxInstance)
    ShowIcon(sfxButton, sfx->sfxToggle ? sfx_icon : muteSfx_icon);
  if (BGMManager* bgm = BGMManager::bgmInstance)
    ShowIcon(bgmButton, bgm->bgmToggle ? bgm_icon : muteBgm_icon);
  if (VibrationManager* vibration = VibrationManager::vibrationInstance)
    ShowIcon(vibrationButton, vibration->vibrationToggle ? vibration_icon : muteVibration_icon);
}

void SettingsPanel::SettingButton() {
  MyRemoteConfig::setting_screen();
  // SetPausing is virtual: the run's panel passes the flag on, while the base version ignores it.
  SetPausing(true);
  PlayButtonSound();
  if (settingPanel) {
    settingPanel->SetTrigger("Downward");
    // Clears a closing trigger that has not been consumed yet, so it cannot send the panel back up
    // after this opening. BackButton does the reverse.
    settingPanel->ResetTrigger("Upward");
  }
  // Game time stands still from here until Resume sets the scale back to 1, whatever it was before
  // the panel opened.
  GetWorld().clock.timeScale = 0;
  // The music and effects sources ignore the pause: music goes on and buttons are heard.
  SetGlobalAudioPause(GetWorld(), true);
}

void SettingsPanel::BackButton() {
  PlayButtonSound();
  if (settingPanel) {
    settingPanel->SetTrigger("Upward");
    settingPanel->ResetTrigger("Downward");
  }
  // The game stays frozen while the panel slides out; only the routine releases it.
  StartRoutine(Resume());
}

// The wait counts real seconds because game time is stopped at scale 0, where a wait on game time
// would not end. The three steps after it undo what SettingButton did.
cp::Routine SettingsPanel::Resume() {
  // Nothing cancels this: reopening the panel within the half second still ends with the game running.
  co_await cp::WaitRealSeconds(0.5f);
  SetPausing(false);
  GetWorld().clock.timeScale = 1;
  SetGlobalAudioPause(GetWorld(), false);
}

void SettingsPanel::SFXButton() {
  SFXManager* sfx = SFXManager::sfxInstance;
  if (!sfx) return;
  if (sfx->sfxToggle) {
    // Silent: stopping the source also cuts every effect still sounding.
    sfx->sfxToggle = false;
    ShowIcon(sfxButton, muteSfx_icon);
    // Clearing the switch alone would not silence effects that have already started.
    if (sfx->Audio) sfx->Audio->Stop();
  } else {
    sfx->sfxToggle = true;
    ShowIcon(sfxButton, sfx_icon);
    if (sfx->Audio && !sfx->Audio->clip.empty()) sfx->Audio->Play();
    // Comes after the switch is set, since the button effect is heard only while effects are on.
    // Switching off therefore makes no click.
    PlayButtonSound();
  }
}

void SettingsPanel::BGMButton() {
  BGMManager* bgm = BGMManager::bgmInstance;
  if (!bgm) return;
  // The new state is worked out once, so the switch, the source and the icon cannot disagree.
  const bool turnOn = !bgm->bgmToggle;
  bgm->bgmToggle = turnOn;
  // The click depends on the effects switch, not on the music one, so it is requested in both
  // directions.
  PlayButtonSound();
  if (bgm->BGM_Audio) {
    if (turnOn)
      bgm->BGM_Audio->Play();
    else
      bgm->BGM_Audio->Pause();
  }
  ShowIcon(bgmButton, turnOn ? bgm_icon : muteBgm_icon);
}

void SettingsPanel::VibrationButton() {
  VibrationManager* vibration = VibrationManager::vibrationInstance;
  if (!vibration) return;
  // Only the change from off to on buzzes; turning it off gives just the click and the new icon.
  const bool turnOn = !vibration->vibrationToggle;
  // Turning it on buzzes once as feedback, straight to the motor.
  if (turnOn) GetWorld().Service<cp::Haptics>().Vibrate(kFeedbackMilliseconds);
  vibration->vibrationToggle = turnOn;
  PlayButtonSound();
  ShowIcon(vibrationButton, turnOn ? vibration_icon : muteVibration_icon);
}

// The button's own object must carry the Image; without one the call changes nothing.
void SettingsPanel::ShowIcon(cp::Button* button, const std::string& sprite) {
  if (!button) return;
  if (auto* image = button->Get<cp::Image>()) image->SetSprite(sprite);
}

}  // namespace catpack
