#include "app/WorldView.h"

#include <cmath>
#include <numbers>

#include "app/PoseArt.h"
#include "app/ShapeArt.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace cp {
namespace {

Rgba ToRgba(const Color& color) {
  return Rgba::FromUnit(color.r, color.g, color.b, color.a);
}

Affine2 Placement(const Object& object) {
  Vec3 position = object.Position(), scale = object.LossyScale();
  return Affine2::Trs(position.XY(), object.Rotation() * std::numbers::pi_v<float> / 180, scale.XY());
}

}  // namespace

WorldCamera WorldView::CameraOf(const World& world) {
  const Camera* camera = Camera::Main(world);
  if (!camera) return {};
  return WorldCamera(camera->GetObject().Position().XY(), camera->halfHeight);
}

void WorldView::Draw(VectorRenderer& draw, TextRenderer& text, World& world, AnimationSystem* animation,
                     float time) {
  draw.SetCamera(CameraOf(world));
  draw.SetSpace(Space::World);
  const Camera* camera = Camera::Main(world);
  for (auto& owned : world.Objects()) {
    Object& object = *owned;
    if (!object.ActiveInHierarchy() || object.Destroying()) continue;
    if (object.Get<Text>() && !object.Get<RectTransform>()) DrawLabel(draw, text, object);
    const auto* renderer = object.Get<Renderer>();
    if (renderer && (!renderer->IsLive() || (camera && !renderer->IsVisibleFrom(*camera)))) continue;
    if (!renderer && !object.Get<SkeletonAnimation>()) continue;
    DrawObject(draw, object, animation, time);
  }
  draw.SetModel({});
}

void WorldView::DrawLabel(VectorRenderer& draw, TextRenderer& text, const Object& object) {
  const auto* label = object.Get<Text>();
  if (!label->IsLive() || label->text.empty()) return;
  int size = int(std::lround(float(label->fontSize) * std::fabs(object.LossyScale().y)));
  if (size < 4) return;
  int layer = 1;
  for (const Object* up = object.Parent(); up; up = up->Parent())
    if (const auto* below = up->Get<Renderer>()) {
      layer = below->order + 1;
      break;
    }
  draw.SetModel({});
  draw.SetSpace(Space::Screen);
  Vec2 at = draw.Camera().WorldToScreen(object.Position().XY());
  text.Draw(draw, layer, label->text, size, ToRgba(label->GetColor()), at);
  draw.SetSpace(Space::World);
}

void WorldView::DrawObject(VectorRenderer& draw, Object& object, AnimationSystem* animation, float time) {
  const auto* renderer = object.Get<Renderer>();
  int layer = renderer ? renderer->order : 0;
  Rgba tint = renderer ? ToRgba(renderer->GetColor()) : Rgba{255, 255, 255, 255};
  Affine2 place = Placement(object);
  if (auto* player = object.Get<SkeletonAnimation>(); player && player->IsLive()) {
    SkeletonPose pose = player->Pose();
    if (!pose.draws.empty()) return PoseArt::Draw(draw, layer, pose, place, tint);
  }
  if (!renderer) return;
  if (animation && renderer->shape != "rect" && renderer->shape != "circle") {
    // A still skeleton: content that names a skeleton asset without playing it.
    const auto& loaded = animation->Skeletons().Get(renderer->shape);
    if (loaded) {
      const SkeletonData& data = *loaded.data;
      SkeletonPose pose = SkeletonPose::Build(data, LocalPose::Setup(data), Tint{});
      return PoseArt::Draw(draw, layer, pose, place, tint);
    }
  }
  draw.SetModel(place * Affine2::Translate(renderer->offset));
  ShapeArt::Draw(renderer->shape, {draw, layer, renderer->size, tint, time});
}

}  // namespace cp
