#include "app/Backdrop.h"

#include <cmath>
#include <cstdint>

#include "app/Palette.h"

namespace cp {
namespace {

constexpr float kWidth = 1920, kHeight = 1080;

// 0..1 from an integer, the same on every run.
float Hash(std::int64_t n, std::uint32_t salt) {
  std::uint32_t x = std::uint32_t(n) * 2654435761u ^ salt * 40503u;
  x ^= x >> 15;
  x *= 2246822519u;
  x ^= x >> 13;
  return float(x % 10000) / 10000.0f;
}

struct Row {
  float parallax;  // screen pixels moved per world unit of scroll
  float base;      // screen y of the row's foot
  float minHeight, maxHeight;
  float width;  // of one building slot
  Rgba wall;
  bool windows;
};

void Buildings(VectorRenderer& draw, int layer, const Row& row, float scroll, std::uint32_t salt) {
  float shift = scroll * row.parallax;
  auto first = std::int64_t(std::floor(shift / row.width)) - 1;
  for (std::int64_t slot = first; slot < first + std::int64_t(kWidth / row.width) + 3; ++slot) {
    float x = float(slot) * row.width - shift;
    float w = row.width * (0.6f + 0.35f * Hash(slot, salt));
    float h = row.minHeight + (row.maxHeight - row.minHeight) * Hash(slot, salt + 1);
    float top = row.base - h;
    draw.FillRect(layer, {x, top, w, h + 2}, row.wall);
    if (Hash(slot, salt + 2) > 0.6f) draw.FillRect(layer, {x + w * 0.3f, top - 18, w * 0.12f, 18}, row.wall);
    if (!row.windows) continue;
    for (float wy = top + 16; wy < row.base - 24; wy += 34)
      for (float wx = x + 10; wx < x + w - 20; wx += 26) {
        bool lit =
            Hash(std::int64_t(slot * 977 + std::int64_t(wx - x) * 31 + std::int64_t(wy)), salt) > 0.55f;
        draw.FillRect(layer, {wx, wy, 12, 18}, lit ? Palette::WindowLit : Palette::WindowDark);
      }
  }
}

void Clouds(VectorRenderer& draw, int layer, float scroll) {
  const float spacing = 520;
  float shift = scroll * 2.5f;
  auto first = std::int64_t(std::floor(shift / spacing)) - 1;
  for (std::int64_t slot = first; slot < first + 6; ++slot) {
    float x = float(slot) * spacing - shift + 200 * Hash(slot, 7);
    float y = 90 + 160 * Hash(slot, 8);
    float s = 0.7f + 0.6f * Hash(slot, 9);
    Rgba white = Palette::Cloud.WithAlpha(210);
    draw.Ellipse(layer, {x, y}, {110 * s, 34 * s}, white);
    draw.Circle(layer, {x - 40 * s, y - 20 * s}, 38 * s, white);
    draw.Circle(layer, {x + 28 * s, y - 30 * s}, 50 * s, white);
  }
}

}  // namespace

void Backdrop::Draw(VectorRenderer& draw, float scroll) {
  draw.SetSpace(Space::Screen);
  draw.SetModel({});
  draw.VerticalGradient(kLayer, {0, 0, kWidth, kHeight * 0.75f}, Palette::SkyTop, Palette::SkyHorizon);
  draw.FillRect(kLayer, {0, kHeight * 0.75f, kWidth, kHeight * 0.25f}, Palette::SkyHorizon);
  draw.Circle(kLayer + 1, {1500, 230}, 90, Palette::Sun);
  draw.Circle(kLayer + 1, {1500, 230}, 120, Palette::Sun.WithAlpha(70));
  Clouds(draw, kLayer + 2, scroll);
  Buildings(draw, kLayer + 3, {4, 760, 140, 380, 150, Palette::CityFar, false}, scroll, 11);
  Buildings(draw, kLayer + 4, {9, 800, 120, 320, 190, Palette::CityMid, true}, scroll, 23);
  Buildings(draw, kLayer + 5, {18, 860, 90, 260, 240, Palette::CityNear, true}, scroll, 37);
}

}  // namespace cp
