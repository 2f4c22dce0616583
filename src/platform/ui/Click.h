#pragma once
#include <string_view>

namespace cp {

class World;

// Presses and releases the button on the active object of this name, firing its onClick at once. False,
// with nothing fired, when there is no such active object, it has no button, or the button is disabled or
// not interactable.
bool Click(World& world, std::string_view objectName);

}  // namespace cp
