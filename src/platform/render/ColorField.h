#pragma once
#include <string>
#include <string_view>

#include "platform/anim/Color.h"

namespace cp {

class Component;

// Reads a colour that content gave as text ("#rrggbb", a palette name; see Color::Parse). Text that is no
// colour is logged as an error naming the object and the field, and white is used.
class ColorField {
 public:
  static Color Read(const std::string& text, const Component& owner, std::string_view field);
};

}  // namespace cp
