#include "app/UiView.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/IconArt.h"
#include "app/Palette.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

namespace cp {
namespace {

Rgba ToRgba(const Color& color) {
  return Rgba::FromUnit(color.r, color.g, color.b, color.a);
}

DrawRect ToDraw(const Rect& rect) {
  return {rect.min.x, rect.min.y, rect.Width(), rect.Height()};
}

// Byte length of the UTF-8 sequence starting with `lead`.
std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 1;
}

}  // namespace

void UiView::Draw(const World& world) {
  const std::vector<const Canvas*> canvases = UiSystem::RootCanvases(world);
  draw.SetSpace(Space::Screen);
  draw.SetModel({});
  int layer = kLayer;
  for (const Canvas* canvas : canvases) DrawTree(canvas->GetObject(), layer++);
}

void UiView::DrawTree(const Object& object, int layer) {
  if (!object.ActiveInHierarchy() || object.Destroying()) return;
  if (const auto* transform = object.Get<RectTransform>()) {
    DrawRect rect = ToDraw(transform->ScreenRect());
    const auto* button = object.Get<Button>();
    bool faded = button && !button->CanPress();
    const auto* image = object.Get<Image>();
    if (image && image->IsLive()) {
      Rgba tint = ToRgba(image->GetColor());
      if (faded) tint = tint.Towards(Palette::ButtonDisabled, 0.6f);
      if (image->fill == Image::Fill::Radial) {
        float radius = std::min(std::fabs(rect.w), std::fabs(rect.h)) / 2;
        draw.Pie(layer, {rect.x + rect.w / 2, rect.y + rect.h / 2}, radius, -std::numbers::pi_v<float> / 2,
                 2 * std::numbers::pi_v<float> * std::clamp(image->fillAmount, 0.0f, 1.0f), tint);
      } else {
        IconArt::Draw(draw, text, layer, image->sprite, rect, tint);
      }
    } else if (button && button->IsLive()) {
      draw.RoundedRect(layer, {rect.x, rect.y + 8, rect.w, rect.h}, 24, Palette::PanelShadow);
      draw.RoundedRect(layer, rect, 24, faded ? Palette::ButtonDisabled : Palette::ButtonPrimary);
    }
    if (const auto* label = object.Get<Text>(); label && label->IsLive())
      DrawText(*label, rect, object.LossyScale().y, layer);
  }
  for (const Object* child : object.Children()) DrawTree(*child, layer);
}

void UiView::DrawText(const Text& label, DrawRect rect, float scale, int layer) {
  int size = int(std::lround(float(label.fontSize) * std::fabs(scale)));
  if (size < 4 || label.text.empty()) return;
  lines.clear();
  std::string_view all = label.text;
  for (std::size_t start = 0; start <= all.size();) {
    std::size_t end = std::min(all.find('\n', start), all.size());
    Wrap(all.substr(start, end - start), size, std::fabs(rect.w), lines);
    start = end + 1;
  }
  float lineHeight = float(size) * 1.25f;
  float top = rect.y + rect.h / 2 - lineHeight * float(lines.size()) / 2 + lineHeight / 2;
  float pivotX = 0.5f, x = rect.x + rect.w / 2;
  if (label.alignment == Text::Alignment::Left) {
    pivotX = 0;
    x = rect.x;
  }
  if (label.alignment == Text::Alignment::Right) {
    pivotX = 1;
    x = rect.x + rect.w;
  }
  Rgba color = ToRgba(label.GetColor());
  for (std::size_t i = 0; i < lines.size(); ++i)
    text.Draw(draw, layer, lines[i], size, color, {x, top + lineHeight * float(i)}, {pivotX, 0.5f});
}

void UiView::Wrap(std::string_view line, int size, float width, std::vector<std::string>& out) {
  if (width <= 0 || text.Measure(line, size).x <= width) {
    out.emplace_back(line);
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
        out.push_back(current.substr(0, lastSpace));
        current = current.substr(lastSpace + 1);
      } else {
        out.push_back(current);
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
  if (!current.empty()) out.push_back(current);
}

}  // namespace cp
