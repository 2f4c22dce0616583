#pragma once
#include <string>

#include "platform/anim/Color.h"
#include "platform/core/Component.h"

namespace cp {

class Fields;

// A text label drawn in its object's rect. `color` is the starting colour as content gives it.
class Text : public Component {
 public:
  enum class Alignment { Left, Center, Right };

  std::string text;
  int fontSize = 40;
  std::string color = "white";
  Alignment alignment = Alignment::Center;

  // Room for the longest label the game's texts hold, so that showing one in the player's language when an
  // object built inactive first comes on takes no heap memory.
  static constexpr std::size_t kTextRoom = 32;
  Text() { text.reserve(kTextRoom); }

  static void Describe(Fields& fields);
  void OnCreate() override;

  Color GetColor() const { return tint; }
  void SetColor(Color value) { tint = value; }

 private:
  Color tint;
};

}  // namespace cp
