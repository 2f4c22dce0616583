/*
 * Samples an animation's keys at one time and writes the results into a pose. Bone values start
 * from the setup pose rather than from what the pose holds, so applying repeatedly does not add
 * up. Channels without keys keep their current value.
 */
#include "platform/anim/Animation.h"

namespace cp {

void Animation::Apply(float time, const LocalPose& setup, LocalPose& pose) const {
  for (const BoneTimelines& timelines : bones) {
    // The index is not checked, so it must be valid in both poses.
    const BoneLocal& base = setup.bones[timelines.bone];
    BoneLocal& bone = pose.bones[timelines.bone];
    // With a setup rotation of 30 and a sampled 15, the bone ends at 45 degrees.
    if (!timelines.rotate.empty()) bone.rotation = base.rotation + Sample(timelines.rotate, time);
    if (!timelines.translate.empty()) {
      const Vec2 offset = Sample(timelines.translate, time);
      bone.x = base.x + offset.x;
      bone.y = base.y + offset.y;
    }
    if (!timelines.scale.empty()) {
      const Vec2 factor = Sample(timelines.scale, time);
      // A setup scale of 2 with a sampled 0.5 gives 1; a key of 1 keeps the setup scale.
      bone.scaleX = base.scaleX * factor.x;
      bone.scaleY = base.scaleY * factor.y;
    }
  }
  for (const SlotTimelines& timelines : slots) {
    SlotState& slot = pose.slots[timelines.slot];
    // Slot values replace the pose's value outright and do not combine with the setup.
    if (!timelines.color.empty()) slot.color = Sample(timelines.color, time);
    if (!timelines.visible.empty()) slot.visible = Sample(timelines.visible, time);
  }
}

}  // namespace cp
