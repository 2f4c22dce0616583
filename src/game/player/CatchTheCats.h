#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace cp {
class Fields;
class Object;
class Template;
}  // namespace cp

namespace catpack {

class PlayerManager;

// Sits on the group of a level part that carries a charging hazard (`mainObj`). When the lead cat comes
// within 45 units of the hazard it puts up a warning sign at the right edge (x 15) at the group's height,
// once; while the lead is within 35 units the group moves left towards the cats at 7 units per second, on
// top of its part's scrolling.
class CatchTheCats final : public cp::Component {
 public:
  static constexpr float DISTANCE_TO_PLAYER = 35;
  static constexpr float DISTANCE_FROM_WARNING_TO_PLAYER = 45;
  static constexpr float kWarningX = 15;
  static constexpr float kChargeSpeed = 7;

  PlayerManager* playerManager = nullptr;
  cp::Object* mainObj = nullptr;
  const cp::Template* warningTemplate = nullptr;
  bool isObsNearing = true;  // the warning has not been put up yet

  static void Describe(cp::Fields& fields);
  void OnCreate() override;
  void OnFrame() override;

 private:
  // The lead's distance to the hazard, or nothing while the pack is empty or the hazard is gone.
  bool LeadDistance(float& distance) const;

  cp::Ref<cp::Object> hazard;  // mainObj, for as long as it lives
};

}  // namespace catpack
