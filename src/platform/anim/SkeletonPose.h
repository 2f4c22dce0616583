#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/anim/Color.h"
#include "platform/anim/Shape.h"
#include "platform/core/Math.h"

namespace cp {

struct SkeletonData;

// Named colours that multiply the slots carrying that tint name (e.g. "fur"), so one skeleton can be
// shown in several coats.
using Tint = std::map<std::string, Color, std::less<>>;

// A bone's values relative to its parent, after animation.
struct BoneLocal {
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;  // rotation in degrees, anticlockwise
};

// A slot's animated state: a colour multiplier and whether it is drawn.
struct SlotState {
  Color color;
  bool visible = true;
};

// The animated local values of every bone and slot, indexed like the skeleton's bones and slots.
struct LocalPose {
  std::vector<BoneLocal> bones;
  std::vector<SlotState> slots;

  static LocalPose Setup(const SkeletonData& data);
};

// A bone's transform into skeleton space: p' = (a·p.x + b·p.y + x, c·p.x + d·p.y + y).
struct BoneWorld {
  float a = 1, b = 0, c = 0, d = 1, x = 0, y = 0;

  Vec2 Apply(Vec2 p) const { return {a * p.x + b * p.y + x, c * p.x + d * p.y + y}; }
  BoneWorld Then(const BoneWorld& local) const;  // this parent followed by a child's local transform
  static BoneWorld FromLocal(const BoneLocal& local);
};

// One attachment to draw: its shape in bone space, the bone's transform and the final colour.
struct DrawItem {
  int slot = 0;
  const Shape* shape = nullptr;  // owned by the skeleton data
  BoneWorld transform;
  Color color;
};

// World transforms of all bones and the visible attachments in draw order (first drawn first).
struct SkeletonPose {
  std::vector<BoneWorld> bones;
  std::vector<DrawItem> draws;

  static SkeletonPose Build(const SkeletonData& data, const LocalPose& local, const Tint& tint);
};

}  // namespace cp
