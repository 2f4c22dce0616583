#pragma once
#include "platform/core/Component.h"
#include "platform/render/Rect.h"

namespace cp {

class Fields;

// The root of a UI tree, covering the whole reference screen. The rect transforms below it lay out in
// screen pixels. Canvases with a higher `sortingOrder` lie on top of those with a lower one.
class Canvas final : public Component {
 public:
  int sortingOrder = 0;

  static void Describe(Fields& fields);
  static Rect ScreenRect();
};

}  // namespace cp
