#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/Animation.h"
#include "platform/anim/Color.h"
#include "platform/anim/Shape.h"
#include "platform/anim/SkeletonPose.h"

namespace cp {

struct BoneData {
  std::string name;
  int parent = -1;  // index of an earlier bone, or -1 for a root
  BoneLocal setup;
  float length = 0;
};

struct SlotData {
  std::string name;
  int bone = 0;
  Shape shape;
  Color color;       // the attachment's own colour
  std::string tint;  // tint name whose colour multiplies this slot; empty = none
  bool visible = true;
};

// A loaded skeleton: bones (parents before children), slots in draw order, named tint sets ("skins")
// and animations. Immutable once loaded; shared by every player of it.
struct SkeletonData {
  std::string source;  // where it was loaded from, for messages
  std::string name;
  std::vector<BoneData> bones;
  std::vector<SlotData> slots;
  std::map<std::string, Tint, std::less<>> skins;
  std::vector<Animation> animations;

  const Animation* FindAnimation(std::string_view animationName) const;
  int FindBone(std::string_view boneName) const;  // -1 when absent
  int FindSlot(std::string_view slotName) const;  // -1 when absent
};

}  // namespace cp
