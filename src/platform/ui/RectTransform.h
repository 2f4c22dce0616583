#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Rect.h"

namespace cp {

class Fields;

// An anchored screen rectangle, laid out in the rect of the nearest parent that has one (the whole screen
// below a Canvas). Everything is in screen pixels with y down, and fractions run from the top-left (0, 0)
// to the bottom-right (1, 1):
//   anchorMin, anchorMax  fractions of the parent rect the anchors sit at (equal: a fixed-size rect)
//   pivot                 fraction of this rect that anchoredPosition places
//   sizeDelta             size added to the span between the anchors (the size, when they are equal)
//   anchoredPosition      the pivot's offset from the anchor point (the anchors' span taken at the pivot)
// The object's local scale scales the rect about its pivot.
class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 sizeDelta{100, 100};
  Vec2 anchoredPosition;

  static void Describe(Fields& fields);

  Rect ScreenRect() const;
  Rect ParentRect() const;
};

}  // namespace cp
