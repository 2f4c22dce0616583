/*
 * Binds the tap-and-hold hint's skeleton and its three animation names to content fields spelled
 * like the members; SkeletonHint does the playing.
 */
#include "game/tutorial/TapHoldAnim.h"

#include "platform/anim/SkeletonAnimation.h"
#include "platform/content/Fields.h"

namespace catpack {

void TapHoldAnim::Describe(cp::Fields& fields) {
  fields.Add("skeletonAnimation", &TapHoldAnim::skeletonAnimation);
  fields.Add("tapHold", &TapHoldAnim::tapHold);
  fields.Add("tapHoldAppear", &TapHoldAnim::tapHoldAppear);
  fields.Add("tapHoldEnd", &TapHoldAnim::tapHoldEnd);
}

}  // namespace catpack
