#include "platform/ui/Text.h"

#include "platform/content/Fields.h"
#include "platform/core/World.h"
#include "platform/render/ColorField.h"
#include "platform/ui/TextTable.h"

namespace cp {

void Text::Describe(Fields& fields) {
  fields.Add("text", &Text::text);
  fields.Add("fontSize", &Text::fontSize);
  fields.Add("color", &Text::color);
  fields.Enum("alignment", &Text::alignment,
              {{"left", Alignment::Left}, {"center", Alignment::Center}, {"right", Alignment::Right}});
}

void Text::OnCreate() {
  tint = ColorField::Read(color, *this, "color");
  // Content writes its labels in one language; they show in the player's.
  if (const std::string_view shown = TextTable::ViewIn(GetWorld(), text); shown != text) text.assign(shown);
}

}  // namespace cp
