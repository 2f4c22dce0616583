#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "app/DrawRect.h"
#include "app/Rgba.h"
#include "app/TextRenderer.h"
#include "app/VectorRenderer.h"

namespace cp {

// Text laid out in a box on the reference screen: wrapped to the box's width (at spaces where it can,
// between characters where it must, as in Chinese), and made smaller when the wrapped lines are taller
// than the box, so no text runs past its box in any language. Lines are centred on the box's middle
// row; `pivotX` 0, 0.5 or 1 aligns them left, centred or right.
class TextBox {
 public:
  explicit TextBox(TextRenderer& text) : text(text) {}

  void Draw(VectorRenderer& draw, int layer, std::string_view all, int size, Rgba color, DrawRect box,
            float pivotX = 0.5f);

 private:
  // The lines of `all` at `size` for a box `width` wide; returns the lines' total height.
  float Layout(std::string_view all, int size, float width);
  void Wrap(std::string_view line, int size, float width);

  TextRenderer& text;
  std::vector<std::string> lines;
};

}  // namespace cp
