#pragma once
#include "game/ui/SettingsPanel.h"

namespace catpack {

// The home screen's settings panel.
class HomeSettings : public SettingsPanel {
 public:
  static void Describe(cp::Fields& fields);
  void OnCreate() override;
};

}  // namespace catpack
