/*
 * Registers the button's content fields and fires its click action when pressing is allowed.
 */
#include "platform/ui/Button.h"

namespace cp {

void Button::Describe(Fields& fields) {
  fields.Add("interactable", &Button::interactable);
  fields.Add("onClick", &Button::onClick);
}

bool Button::Press() {
  if (!CanPress()) return false;
  onClick();
  return true;
}

}  // namespace cp
