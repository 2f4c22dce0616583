#include "app/TextBox.h"

#include <algorithm>
#include <cmath>

namespace cp {
namespace {

constexpr float kLineSpacing = 1.25f;
constexpr int kSmallestSize = 12;

// Byte length of the UTF-8 sequence starting with `lead`.
std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 1;
}

}  // namespace

void TextBox::Draw(VectorRenderer& draw, int layer, std::string_view all, int size, Rgba color, DrawRect box,
                   float pivotX) {
  if (size < 4 || all.empty()) return;
  float width = std::fabs(box.w), height = std::fabs(box.h);
  // Each step down is a few percent: the text keeps as much of its size as the box allows.
  while (Layout(all, size, width) > height && size > kSmallestSize)
    size = std::max(kSmallestSize, int(float(size) * 0.92f));
  float lineHeight = float(size) * kLineSpacing;
  float top = box.y + box.h / 2 - lineHeight * float(lines.size()) / 2 + lineHeight / 2;
  float x = box.x + box.w * pivotX;
  for (std::size_t i = 0; i < lines.size(); ++i)
    text.Draw(draw, layer, lines[i], size, color, {x, top + lineHeight * float(i)}, {pivotX, 0.5f});
}

float TextBox::Layout(std::string_view all, int size, float width) {
  lines.clear();
  for (std::size_t start = 0; start <= all.size();) {
    std::size_t end = std::min(all.find('\n', start), all.size());
    Wrap(all.substr(start, end - start), size, width);
    start = end + 1;
  }
  // Glyphs reach a little above and below the line's middle; the last line needs only its own height.
  return float(size) * (kLineSpacing * float(lines.size() - 1) + 1.0f);
}

void TextBox::Wrap(std::string_view line, int size, float width) {
  if (width <= 0 || text.Measure(line, size).x <= width) {
    lines.emplace_back(line);
    return;
  }
  std::string current;
  std::size_t lastSpace = std::string::npos;
  for (std::size_t i = 0; i < line.size();) {
    std::size_t n = std::min(SequenceLength(static_cast<unsigned char>(line[i])), line.size() - i);
    std::string next = current + std::string(line.substr(i, n));
    if (!current.empty() && text.Measure(next, size).x > width) {
      if (lastSpace != std::string::npos && line[i] != ' ') {
        // Break at the last space; the word after it starts the next line.
        lines.push_back(current.substr(0, lastSpace));
        current = current.substr(lastSpace + 1);
      } else {
        lines.push_back(current);
        current.clear();
      }
      lastSpace = std::string::npos;
      if (line[i] == ' ') {
        i += n;
        continue;
      }
      next = current + std::string(line.substr(i, n));
    }
    if (line[i] == ' ') lastSpace = current.size();
    current = std::move(next);
    i += n;
  }
  if (!current.empty()) lines.push_back(current);
}

}  // namespace cp
