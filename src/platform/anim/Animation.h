#pragma once
#include <string>
#include <vector>

#include "platform/anim/SkeletonPose.h"
#include "platform/anim/Timeline.h"

namespace cp {

// Keyed changes of one bone over an animation. Rotation keys add degrees to the setup rotation,
// translation keys add to the setup position, scale keys multiply the setup scale. Empty = untouched.
struct BoneTimelines {
  int bone = 0;
  std::vector<Keyframe<float>> rotate;
  std::vector<Keyframe<Vec2>> translate;
  std::vector<Keyframe<Vec2>> scale;
};

// Keyed changes of one slot: its colour multiplier and its visibility (visibility always steps).
struct SlotTimelines {
  int slot = 0;
  std::vector<Keyframe<Color>> color;
  std::vector<Keyframe<bool>> visible;
};

// A named animation of a skeleton.
class Animation {
 public:
  std::string name;
  float duration = 0;
  std::vector<BoneTimelines> bones;
  std::vector<SlotTimelines> slots;

  // Writes the values at `time` (seconds, 0..duration) over the setup values in `pose`.
  void Apply(float time, const LocalPose& setup, LocalPose& pose) const;
};

}  // namespace cp
