#pragma once
#include "platform/core/Component.h"

namespace cp {
class Fields;
}

namespace catpack {

class GameSettings;

// Lets a button inside a panel template call a handler of the run's GameSettings, which lives outside the
// template where content cannot name it. The button's onClick binds to Press on its own object.
class GameSettingsHandler : public cp::Component {
 public:
  enum class Handler { ReviveBtn, NoThanksBtn, HomeBtn, PlayAgainBtn, GoHomeInSettingScreen };

  Handler handler = Handler::HomeBtn;
  GameSettings* gameSettings = nullptr;  // looked up at creation: "GameSettings"

  static void Describe(cp::Fields& fields);
  void OnCreate() override;
  void Press();
};

}  // namespace catpack
