#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace cp {
class Animator;
class Button;
class Fields;
}  // namespace cp

namespace catpack {

// What the run's pause panel and the home screen's settings panel share: a panel that slides in on
// "Downward" and out on "Upward" on real time, freezes the game while open, and three switch buttons for the
// effects, music and vibration managers. The panels keep no switch state of their own, so a change in one
// is seen in the other.
class SettingsPanel : public cp::Component {
 public:
  cp::Animator* settingPanel = nullptr;
  cp::Button* sfxButton = nullptr;
  cp::Button* bgmButton = nullptr;
  cp::Button* vibrationButton = nullptr;
  std::string sfx_icon, muteSfx_icon;
  std::string bgm_icon, muteBgm_icon;
  std::string vibration_icon, muteVibration_icon;

  // Every frame: each switch button shows its switch's state, whatever changed it.
  void OnFrame() override;

  void SettingButton();
  void BackButton();
  void SFXButton();
  void BGMButton();
  void VibrationButton();

 protected:
  static constexpr int kFeedbackMilliseconds = 25;

  // The editor fields and handlers both panels declare.
  static void DescribePanel(cp::Fields& fields);
  void LookUpButtons();
  void InitialiseHaptics();
  // The run's pause panel holds the lead cat's jumps while it is open or closing.
  virtual void SetPausing(bool pausing) {}

 private:
  cp::Routine Resume();
  void ShowIcon(cp::Button* button, const std::string& sprite);
};

}  // namespace catpack
