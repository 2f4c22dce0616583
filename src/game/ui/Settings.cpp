/*
 * Adds two things to the shared panel: a link to the run's GameSettings, which receives the
 * pausing flag, and a way home.
 */
#include "game/ui/Settings.h"

#include "game/GameScenes.h"
#include "game/SceneLookup.h"
#include "game/analytics/MyRemoteConfig.h"
#include "game/session/GameSettings.h"
#include "game/ui/PanelAudio.h"
#include "platform/content/Fields.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"

namespace catpack {
void Settings::Describe(cp::Fields& fields) {
  DescribePanel(fields);
  fields.Method("HomeBtn", &Settings::HomeBtn);
}

void Settings::OnCreate() {
  LookUpButtons();
  gameSettings = FindComponentNamed<GameSettings>(GetObject(), "GameSettings");
  InitialiseHaptics();
}

// The base calls this with true as soon as the panel opens and with false once the delayed resume
// ends.
void Settings::SetPausing(bool pausing) {
  if (gameSettings) gameSettings->isPausing = pausing;
}

void Settings::HomeBtn() {
  PlayButtonSound();
  // Leaving this way does not go through BackButton, so the global pause set on opening has to be
  // lifted here.
  SetGlobalAudioPause(GetWorld(), false);
  GetWorld().LoadScene(kHomeScene);
  MyRemoteConfig::isHomeScreen = true;
}

}  // namespace catpack
