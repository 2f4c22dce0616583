/*
 * Finds the named object's button and presses it, giving false as soon as either is missing.
 */
#include "platform/ui/Click.h"

#include "platform/core/World.h"
#include "platform/ui/Button.h"

namespace cp {

bool Click(World& world, std::string_view objectName) {
  Object* object = world.Find(objectName);
  Button* button = object ? object->Get<Button>() : nullptr;
  return button && button->Press();
}

}  // namespace cp
