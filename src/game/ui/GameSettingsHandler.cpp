/*
 * Turns one parameterless press into one of five calls on the run's GameSettings, the call being
 * chosen by an enum value set in content. The target is looked up once at creation and kept, so a
 * press only tests the pointer and switches on the value.
 */
#include "game/ui/GameSettingsHandler.h"

#include "game/SceneLookup.h"
#include "game/session/GameSettings.h"
#include "platform/content/Fields.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"

namespace catpack {

void GameSettingsHandler::Describe(cp::Fields& fields) {
  // The strings are the spellings content uses for the enum, so a new Handler value needs a row
  // here as well as a case in Press.
  fields.Enum("handler", &GameSettingsHandler::handler,
              {{"ReviveBtn", Handler::ReviveBtn},
               {"NoThanksBtn", Handler::NoThanksBtn},
               {"HomeBtn", Handler::HomeBtn},
               {"PlayAgainBtn", Handler::PlayAgainBtn},
               {"GoHomeInSettingScreen", Handler::GoHomeInSettingScreen}});
  fields.Method("Press", &GameSettingsHandler::Press);
}

void GameSettingsHandler::OnCreate() {
  gameSettings = FindComponentNamed<GameSettings>(GetObject(), "GameSettings");
}

void GameSettingsHandler::Press() {
  // Without a GameSettings, or before OnCreate has run, a press does nothing.
  if (!gameSettings) return;
  switch (handler) {
    case Handler::ReviveBtn:
      gameSettings->ReviveBtn();
      return;
    case Handler::NoThanksBtn:
      gameSettings->NoThanksBtn();
      return;
    case Handler::HomeBtn:
      gameSettings->HomeBtn();
      return;
    case Handler::PlayAgainBtn:
      gameSettings->PlayAgainBtn();
      return;
    case Handler::GoHomeInSettingScreen:
      gameSettings->GoHomeInSettingScreen();
      return;
  }
}

}  // namespace catpack
