/*
 * Gathers the component registration of each game area into one call, which the harness and the
 * game setup make before they install their scene builders.
 */
#include "game/GameComponents.h"

#include "game/ads/AdsComponents.h"
#include "game/analytics/AnalyticsComponents.h"
#include "game/audio/AudioComponents.h"
#include "game/course/CourseComponents.h"
#include "game/objects/ObjectComponents.h"
#include "game/player/PlayerComponents.h"
#include "game/session/SessionComponents.h"
#include "game/tutorial/TutorialComponents.h"
#include "game/ui/UiComponents.h"

namespace catpack {

// A new area needs its include above and a line here.
void RegisterGameComponents() {
  // One line per area: its Register<Area>Components().
  RegisterAdsComponents();
  RegisterAnalyticsComponents();
  RegisterAudioComponents();
  RegisterCourseComponents();
  RegisterObjectComponents();
  RegisterPlayerComponents();
  RegisterSessionComponents();
  RegisterTutorialComponents();
  RegisterUiComponents();
}

}  // namespace catpack
