#pragma once
#include "platform/content/Fields.h"
#include "platform/core/Component.h"

namespace cp {

// A pressable area: its object's RectTransform. A touch that goes down and comes up inside it fires
// `onClick` (bound in content), if the button is live and interactable at both moments.
class Button : public Component {
 public:
  bool interactable = true;
  Action onClick;

  static void Describe(Fields& fields);

  // Live (enabled, on an active object) and interactable.
  bool CanPress() const { return interactable && IsLive(); }
  // A press and release: fires onClick when the button can be pressed. Reports whether it could.
  bool Press();
};

}  // namespace cp
