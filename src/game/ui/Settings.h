#pragma once
#include "game/ui/SettingsPanel.h"

namespace catpack {

class GameSettings;

// The run's pause panel: opening it freezes the run and holds the lead cat's jumps; it also leads home.
class Settings : public SettingsPanel {
 public:
  GameSettings* gameSettings = nullptr;

  static void Describe(cp::Fields& fields);
  void OnCreate() override;

  // Back to the home scene, leaving the time scale as it is: the home screen's play button restores it.
  void HomeBtn();

 protected:
  void SetPausing(bool pausing) override;
};

}  // namespace catpack
