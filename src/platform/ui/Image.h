#pragma once
#include <string>
#include <string_view>

#include "platform/anim/Color.h"
#include "platform/core/Component.h"

namespace cp {

class Fields;

// An image drawn in its object's rect: a sprite by name, tinted. A radial image shows only `fillAmount`
// (0 to 1) of a full turn, clockwise from the top: the face of a circular slider.
class Image : public Component {
 public:
  enum class Fill { Simple, Radial };

  std::string sprite;
  std::string color = "white";
  Fill fill = Fill::Simple;
  float fillAmount = 1;

  static void Describe(Fields& fields);
  void OnCreate() override;

  // Setting the sprite it shows already copies nothing: panels set their icons every frame.
  void SetSprite(std::string_view name) {
    if (sprite != name) sprite.assign(name);
  }
  Color GetColor() const { return tint; }
  void SetColor(Color value) { tint = value; }

 private:
  Color tint;
};

}  // namespace cp
