/*
 * Ties each UI class to the name by which content refers to it, all in the one shared component
 * registry. The strings act as part of the content format, so content written with an old name
 * would no longer match after a rename.
 */
#include "platform/ui/UiComponents.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/ui/Animator.h"
#include "platform/ui/AnimatorState.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace cp {

void RegisterUiComponents() {
  auto& registry = ComponentRegistry::Instance();
  registry.Register<Canvas>("Canvas");
  registry.Register<RectTransform>("RectTransform");
  registry.Register<Text>("Text");
  registry.Register<Image>("Image");
  registry.Register<Button>("Button");
  registry.Register<Slider>("Slider");
  registry.Register<Animator>("Animator");
  registry.Register<AnimatorState>("AnimatorState");
}

}  // namespace cp
