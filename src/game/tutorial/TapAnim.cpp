/*
 * Binds the tap hint's skeleton and its three animation names to content fields; playback and
 * timing stay in SkeletonHint.
 */
#include "game/tutorial/TapAnim.h"

#include "platform/anim/SkeletonAnimation.h"
#include "platform/content/Fields.h"

namespace catpack {

void TapAnim::Describe(cp::Fields& fields) {
  fields.Add("skeletonAnimation", &TapAnim::skeletonAnimation);
  fields.Add("tap", &TapAnim::tap);
  fields.Add("tapAppear", &TapAnim::tapAppear);
  fields.Add("tapEnd", &TapAnim::tapEnd);
}

}  // namespace catpack
