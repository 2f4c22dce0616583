#pragma once
#include "app/Affine2.h"
#include "app/Rgba.h"
#include "app/VectorRenderer.h"
#include "platform/anim/SkeletonPose.h"

namespace cp {

// Draws a skeleton pose: every attachment in draw order through its bone's transform and `model` (the
// object's place in the world), its colour multiplied by `tint`.
class PoseArt {
 public:
  static void Draw(VectorRenderer& draw, int layer, const SkeletonPose& pose, const Affine2& model,
                   Rgba tint);
  static Affine2 BoneMap(const BoneWorld& bone) { return {bone.a, bone.c, bone.b, bone.d, bone.x, bone.y}; }
};

}  // namespace cp
