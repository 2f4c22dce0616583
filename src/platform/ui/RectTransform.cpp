/*
 * Computes screen rectangles from anchors by climbing the object tree: ScreenRect asks ParentRect,
 * which asks the nearest ancestor's ScreenRect, until a Canvas or the root ends the climb. Nothing
 * is cached, so a change to any ancestor shows in the next call.
 */
#include "platform/ui/RectTransform.h"

#include "platform/content/Fields.h"
#include "platform/core/Object.h"
#include "platform/ui/Canvas.h"

namespace cp {
namespace {

float Lerp(float a, float b, float t) {
  return a + (b - a) * t;
}

}  // namespace

void RectTransform::Describe(Fields& fields) {
  fields.Add("anchorMin", &RectTransform::anchorMin);
  fields.Add("anchorMax", &RectTransform::anchorMax);
  fields.Add("pivot", &RectTransform::pivot);
  fields.Add("sizeDelta", &RectTransform::sizeDelta);
  fields.Add("anchoredPosition", &RectTransform::anchoredPosition);
}

Rect RectTransform::ParentRect() const {
  for (Object* up = GetObject().Parent(); up; up = up->Parent()) {
    // Tested before the RectTransform, so one on the canvas object itself has no effect on its
    // children. Ancestors with neither component are skipped.
    if (up->Get<Canvas>()) break;
    if (auto* parent = up->Get<RectTransform>()) return parent->ScreenRect();
  }
  return Canvas::ScreenRect();
}

Rect RectTransform::ScreenRect() const {
  const Rect parent = ParentRect();
  // 1. The anchors in the parent rect.
  const Vec2 low{Lerp(parent.min.x, parent.max.x, anchorMin.x),
                 Lerp(parent.min.y, parent.max.y, anchorMin.y)};
  const Vec2 high{Lerp(parent.min.x, parent.max.x, anchorMax.x),
                  Lerp(parent.min.y, parent.max.y, anchorMax.y)};
  // 2. The size: the anchors' span plus sizeDelta, scaled.
  const Vec3 scale = GetObject().LocalScale();
  // On one axis, with a parent from 0 to 1000, both anchors and the pivot at 0.5, sizeDelta 100
  // and scale 2, the size is 200, the pivot lies at 500 and the rect runs from 400 to 600.
  const Vec2 size{(high.x - low.x + sizeDelta.x) * scale.x, (high.y - low.y + sizeDelta.y) * scale.y};
  // 3. The pivot sits at the anchors' span taken at the pivot, moved by anchoredPosition.
  const Vec2 pivotAt{Lerp(low.x, high.x, pivot.x) + anchoredPosition.x,
                     Lerp(low.y, high.y, pivot.y) + anchoredPosition.y};
  const Vec2 min{pivotAt.x - pivot.x * size.x, pivotAt.y - pivot.y * size.y};
  return {min, {min.x + size.x, min.y + size.y}};
}

}  // namespace cp
