/*
 * Registers the image's content fields and turns the colour text into the tint once, at creation,
 * so later edits to that text leave the tint unchanged.
 */
#include "platform/ui/Image.h"

#include "platform/content/Fields.h"
#include "platform/render/ColorField.h"

namespace cp {

void Image::Describe(Fields& fields) {
  fields.Add("sprite", &Image::sprite);
  fields.Add("color", &Image::color);
  fields.Enum("fill", &Image::fill, {{"simple", Fill::Simple}, {"radial", Fill::Radial}});
  fields.Add("fillAmount", &Image::fillAmount);
}

void Image::OnCreate() {
  tint = ColorField::Read(color, *this, "color");
}

}  // namespace cp
