/*
 * Draws a world's scene objects in one pass over its object list. Draw sets the camera and world
 * space on the renderer, then hands an object's text to DrawLabel and its body to DrawObject,
 * which tries a playing skeleton, then a still one, then a procedural shape. These steps share the
 * drawer's model and space, so DrawLabel restores world space when it ends and Draw clears the
 * model after the loop.
 */
#include "app/WorldView.h"

#include <cmath>
#include <numbers>

#include "app/PoseArt.h"
#include "app/ShapeArt.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/content/ContentLibrary.h"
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

// Rotation() is in degrees and Trs takes radians: 90 becomes about 1.571.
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
  // Set before the loop because DrawLabel reads the camera back from `draw`.
  draw.SetCamera(CameraOf(world));
  draw.SetSpace(Space::World);
  const Camera* camera = Camera::Main(world);
  TextBox box(text);
  for (auto& owned : world.Objects()) {
    Object& object = *owned;
    if (!object.ActiveInHierarchy() || object.Destroying()) continue;
    if (object.Get<RectTransform>()) continue;  // the interface's own, drawn by UiView
    if (object.Get<Text>()) DrawLabel(draw, box, object);
    const auto* renderer = object.Get<Renderer>();
    // Without a scene camera nothing is culled. A Renderer that is not live or not in view also
    // holds back the object's skeleton, but not its label, which is already drawn.
    if (renderer && (!renderer->IsLive() || (camera && !renderer->IsVisibleFrom(*camera)))) continue;
    if (!renderer && !object.Get<SkeletonAnimation>()) continue;
    DrawObject(draw, object, animation, time);
  }
  draw.SetModel({});
}

// A label on a shape (the popup box) keeps inside the shape, with a margin; a free label is one line
// around its position.
void WorldView::DrawLabel(VectorRenderer& draw, TextBox& box, const Object& object) {
  const auto* label = object.Get<Text>();
  if (!label->IsLive() || label->text.empty()) return;
  // A fontSize of 36 at y scale 0.5 gives 18 pixels; the absolute value keeps a mirrored object's
  // size positive.
  int size = int(std::lround(float(label->fontSize) * std::fabs(object.LossyScale().y)));
  if (size < 4) return;
  const WorldCamera& camera = draw.Camera();
  Vec2 at = camera.WorldToScreen(object.Position().XY());
  int layer = 1;
  // Zero width marks a free label until an ancestor with a Renderer supplies a box.
  DrawRect rect{at.x, at.y, 0, 0};
  for (const Object* up = object.Parent(); up; up = up->Parent())
    if (const auto* below = up->Get<Renderer>()) {
      layer = below->order + 1;
      Vec2 scale = up->LossyScale().XY();
      Vec2 centre = up->Position().XY() + Vec2{below->offset.x * scale.x, below->offset.y * scale.y};
      Vec2 a = camera.WorldToScreen(centre - Vec2{below->size.x * scale.x, below->size.y * scale.y} * 0.5f);
      Vec2 b = camera.WorldToScreen(centre + Vec2{below->size.x * scale.x, below->size.y * scale.y} * 0.5f);
      // The y flip or a negative scale can swap the corners, hence the absolute values and minima.
      // A 200x100 box leaves 176x80 for the text, inset by 12 and 10.
      float w = std::fabs(b.x - a.x), h = std::fabs(b.y - a.y);
      rect = {std::min(a.x, b.x) + w * 0.06f, std::min(a.y, b.y) + h * 0.1f, w * 0.88f, h * 0.8f};
      break;
    }
  draw.SetModel({});
  draw.SetSpace(Space::Screen);
  // Two text sizes high around the position: size 20 at y 500 spans 480 to 520.
  if (rect.w <= 0) rect = {at.x, at.y - float(size), 0, 2 * float(size)};
  box.Draw(draw, layer, label->text, size, ToRgba(label->GetColor()), rect);
  draw.SetSpace(Space::World);
}

void WorldView::DrawObject(VectorRenderer& draw, Object& object, AnimationSystem* animation, float time) {
  const auto* renderer = object.Get<Renderer>();
  int layer = renderer ? renderer->order : 0;
  Rgba tint = renderer ? ToRgba(renderer->GetColor()) : Rgba{255, 255, 255, 255};
  Affine2 place = Placement(object);
  if (auto* player = object.Get<SkeletonAnimation>(); player && player->IsLive()) {
    SkeletonPose pose = player->Pose();
    // An empty pose falls through to the Renderer's shape.
    if (!pose.draws.empty()) return PoseArt::Draw(draw, layer, pose, place, tint);
  }
  if (!renderer) return;
  // These two names go straight to ShapeArt and are never looked up as skeletons.
  if (animation && renderer->shape != "rect" && renderer->shape != "circle") {
    // A still skeleton: content that names a skeleton asset without playing it.
    const auto& assets = object.GetWorld().Service<ContentLibrary>().Assets();
    const auto& loaded = animation->Skeletons().Get(assets, renderer->shape);
    if (loaded) {
      const SkeletonData& data = *loaded.data;
      SkeletonPose pose = SkeletonPose::Build(data, LocalPose::Setup(data), Tint{});
      return PoseArt::Draw(draw, layer, pose, place, tint);
    }
  }
  // The offset lies in the object's own space, so its scale applies: offset 1 at scale 2 moves the
  // shape 2 units.
  draw.SetModel(place * Affine2::Translate(renderer->offset));
  ShapeArt::Draw(renderer->shape, {draw, layer, renderer->size, tint, time});
}

}  // namespace cp
