/*
 * Measures each frame how far the lead cat is from a hazard, warns once and then drives the group
 * left. The lead is the front of PlayerManager's cloneList, so the distance can jump when that cat
 * leaves the list.
 */
#include "game/player/CatchTheCats.h"

#include "game/player/PlayerManager.h"
#include "platform/content/Fields.h"
#include "platform/core/World.h"

namespace catpack {

void CatchTheCats::Describe(cp::Fields& fields) {
  fields.Add("mainObj", &CatchTheCats::mainObj);
  fields.Add("warningTemplate", &CatchTheCats::warningTemplate);
  fields.Add("isObsNearing", &CatchTheCats::isObsNearing);
}

void CatchTheCats::OnCreate() {
  playerManager = GetWorld().FindComponent<PlayerManager>("PlayerManager");
  // Later frames use this handle instead of mainObj, so a destroyed hazard reads as empty.
  if (mainObj) hazard = mainObj->Handle();
}

void CatchTheCats::OnFrame() {
  float distance = 0;
  if (!LeadDistance(distance)) return;
  // At distance 40 only the sign appears; at 34 the group moves too.
  if (isObsNearing && distance < DISTANCE_FROM_WARNING_TO_PLAYER) {
    if (warningTemplate) GetWorld().Instantiate(*warningTemplate, {kWarningX, GetObject().Position().y, 0});
    isObsNearing = false;
  }
  if (distance < DISTANCE_TO_PLAYER) GetObject().Translate({-kChargeSpeed * GetWorld().clock.delta, 0, 0});
}

bool CatchTheCats::LeadDistance(float& distance) const {
  if (!playerManager || playerManager->cloneList.empty() || !hazard) return false;
  distance = cp::Distance(playerManager->cloneList.front()->Position(), hazard->Position());
  return true;
}

}  // namespace catpack
