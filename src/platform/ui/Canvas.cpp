/*
 * Registers the sorting order for content and supplies the fixed reference-screen rectangle with
 * its corner at (0, 0).
 */
#include "platform/ui/Canvas.h"

#include "platform/content/Fields.h"
#include "platform/input/Screen.h"

namespace cp {

void Canvas::Describe(Fields& fields) {
  fields.Add("sortingOrder", &Canvas::sortingOrder);
}

Rect Canvas::ScreenRect() {
  return {{0, 0}, {Screen::kWidth, Screen::kHeight}};
}

}  // namespace cp
