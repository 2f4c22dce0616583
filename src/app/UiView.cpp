/*
 * Walks each root canvas depth first and turns its components into draw calls in y-down screen
 * space. Draw sets the space, model and clock that the rest relies on, then gives each canvas its
 * own layer. DrawTree paints an object before its children, handing skeletons to DrawPose and
 * labels to DrawText, which leaves wrapping and shrinking to TextBox.
 */
#include "app/UiView.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/IconArt.h"
#include "app/Palette.h"
#include "app/PoseArt.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

namespace cp {
namespace {

Rgba ToRgba(const Color& color) {
  return Rgba::FromUnit(color.r, color.g, color.b, color.a);
}

DrawRect ToDraw(const Rect& rect) {
  return {rect.min.x, rect.min.y, rect.Width(), rect.Height()};
}

}  // namespace

void UiView::Draw(const World& world) {
  const std::vector<const Canvas*> canvases = UiSystem::RootCanvases(world);
  time = float(world.clock.realTime);
  draw.SetSpace(Space::Screen);
  draw.SetModel({});
  int layer = kLayer;
  // A whole canvas shares one layer, so within it the order of the draw calls decides what covers
  // what.
  for (const Canvas* canvas : canvases) DrawTree(canvas->GetObject(), layer++);
}

void UiView::DrawTree(const Object& object, int layer) {
  // Returning here skips the whole subtree, not just this object.
  if (!object.ActiveInHierarchy() || object.Destroying()) return;
  // A label's plate (an image on its object) and icons (its children) show only while it has text: the
  // container counters stay blank until a container comes.
  if (const auto* label = object.Get<Text>(); label && label->IsLive() && label->text.empty()) return;
  // An object without a RectTransform draws nothing itself, but its children are still visited
  // below.
  if (const auto* transform = object.Get<RectTransform>()) {
    DrawRect rect = ToDraw(transform->ScreenRect());
    const auto* button = object.Get<Button>();
    bool faded = button && !button->CanPress();
    const auto* image = object.Get<Image>();
    if (image && image->IsLive()) {
      Rgba tint = ToRgba(image->GetColor());
      if (faded) tint = tint.Towards(Palette::ButtonDisabled, 0.6f);
      if (image->fill == Image::Fill::Radial) {
        float radius = std::min(std::fabs(rect.w), std::fabs(rect.h)) / 2;
        // With y down, -pi/2 points to the top and a positive sweep runs clockwise; a fill of 0.25
        // covers the top right quarter.
        draw.Pie(layer, {rect.x + rect.w / 2, rect.y + rect.h / 2}, radius, -std::numbers::pi_v<float> / 2,
                 2 * std::numbers::pi_v<float> * std::clamp(image->fillAmount, 0.0f, 1.0f), tint);
      } else {
        IconArt::Draw(draw, text, layer, image->sprite, rect, tint, time);
      }
    } else if (button && button->IsLive()) {
      // The shadow goes first, 8 units lower, so the face covers all but its bottom edge.
      draw.RoundedRect(layer, {rect.x, rect.y + 8, rect.w, rect.h}, 24, Palette::PanelShadow);
      draw.RoundedRect(layer, rect, 24, faded ? Palette::ButtonDisabled : Palette::ButtonPrimary);
    }
    // Skeleton and text come after the image or button face so that they lie on top of it.
    if (auto* player = object.Get<SkeletonAnimation>(); player && player->IsLive())
      DrawPose(*player, rect, layer);
    if (const auto* label = object.Get<Text>(); label && label->IsLive())
      DrawText(*label, rect, object.LossyScale().y, layer);
  }
  for (const Object* child : object.Children()) DrawTree(*child, layer);
}

// A skeleton on the interface (the tutorial's hands) fills its rect: one skeleton unit is half the rect's
// height, y up as everywhere skeletons are drawn.
void UiView::DrawPose(SkeletonAnimation& player, DrawRect rect, int layer) {
  SkeletonPose pose = player.Pose();
  if (pose.draws.empty()) return;
  float unit = std::fabs(rect.h) / 2;
  // The negative y scale turns the y-up skeleton over for the y-down screen: in a rect 200 high
  // centred at y 400, skeleton y 1 lands at 300, the top edge.
  Affine2 place = Affine2::Trs({rect.x + rect.w / 2, rect.y + rect.h / 2}, 0, {unit, -unit});
  PoseArt::Draw(draw, layer, pose, place, {255, 255, 255, 255});
  // The model is shared state, so it is reset for the objects drawn next.
  draw.SetModel({});
}

void UiView::DrawText(const Text& label, DrawRect rect, float scale, int layer) {
  // Font size 40 under a scale of 0.5 asks for 20; the absolute value keeps mirrored objects from
  // giving a negative size.
  int size = int(std::lround(float(label.fontSize) * std::fabs(scale)));
  float pivotX = 0.5f;
  if (label.alignment == Text::Alignment::Left) pivotX = 0;
  if (label.alignment == Text::Alignment::Right) pivotX = 1;
  box.Draw(draw, layer, label.text, size, ToRgba(label.GetColor()), rect, pivotX);
}

}  // namespace cp
