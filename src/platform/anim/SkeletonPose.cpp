/*
 * Turns local bone and slot values into what is drawn. Setup gives the unanimated starting values;
 * Build takes such a pose, chains each bone onto its parent's transform and lists the visible
 * slots with their final colours.
 */
#include "platform/anim/SkeletonPose.h"

#include <cmath>
#include <numbers>

#include "platform/anim/SkeletonData.h"

namespace cp {

LocalPose LocalPose::Setup(const SkeletonData& data) {
  LocalPose pose;
  pose.bones.reserve(data.bones.size());
  for (const BoneData& bone : data.bones) pose.bones.push_back(bone.setup);
  pose.slots.reserve(data.slots.size());
  // The multiplier starts at the default Color, as the attachment's own colour is applied in
  // Build.
  for (const SlotData& slot : data.slots) pose.slots.push_back({Color{}, slot.visible});
  return pose;
}

BoneWorld BoneWorld::FromLocal(const BoneLocal& local) {
  // Scale acts before rotation: with 90 degrees and scaleX 2, the point (1, 0) lands on (0, 2).
  const float radians = local.rotation * std::numbers::pi_v<float> / 180;
  const float cosine = std::cos(radians), sine = std::sin(radians);
  return {cosine * local.scaleX,
          -sine * local.scaleY,
          sine * local.scaleX,
          cosine * local.scaleY,
          local.x,
          local.y};
}

// The child's offset passes through the parent too: a parent at x 1 with scale 2 puts a child at x
// 3 on 7.
BoneWorld BoneWorld::Then(const BoneWorld& local) const {
  return {a * local.a + b * local.c, a * local.b + b * local.d,     c * local.a + d * local.c,
          c * local.b + d * local.d, a * local.x + b * local.y + x, c * local.x + d * local.y + y};
}

SkeletonPose SkeletonPose::Build(const SkeletonData& data, const LocalPose& local, const Tint& tint) {
  SkeletonPose pose;
  // 1. Bones: parents come first, so each parent's world transform is ready for its children.
  pose.bones.reserve(data.bones.size());
  for (std::size_t i = 0; i < data.bones.size(); ++i) {
    const BoneWorld own = BoneWorld::FromLocal(local.bones[i]);
    const int parent = data.bones[i].parent;
    pose.bones.push_back(parent < 0 ? own : pose.bones[parent].Then(own));
  }
  // 2. Visible slots in draw order, coloured by attachment × tint × animated slot colour.
  for (std::size_t i = 0; i < data.slots.size(); ++i) {
    const SlotData& slot = data.slots[i];
    if (!local.slots[i].visible) continue;
    Color color = slot.color * local.slots[i].color;
    if (const auto found = tint.find(slot.tint); !slot.tint.empty() && found != tint.end()) {
      color = color * found->second;
    }
    // The index stays the skeleton's slot number even when hidden slots were skipped. The shape is
    // borrowed, so `data` must outlive the pose.
    pose.draws.push_back({static_cast<int>(i), &slot.shape, pose.bones[slot.bone], color});
  }
  return pose;
}

}  // namespace cp
