/*
 * Turns content text into a colour and carries on after bad text: it logs object/component.field
 * with the text and returns a default Color.
 */
#include "platform/render/ColorField.h"

#include "platform/core/Log.h"
#include "platform/core/Object.h"

namespace cp {

Color ColorField::Read(const std::string& text, const Component& owner, std::string_view field) {
  if (auto colour = Color::Parse(text)) return *colour;
  Log::Error(owner.GetObject().name + "/" + owner.Type().name + "." + std::string(field) + ": \"" + text +
             "\" is not a colour");
  return {};
}

}  // namespace cp
