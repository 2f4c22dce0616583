#pragma once
#include <cstdint>

namespace cp {

// An 8-bit RGBA colour, straight (not premultiplied) alpha.
struct Color {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
  friend bool operator==(Color, Color) = default;
  constexpr Color WithAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
};

static_assert(sizeof(Color) == 4, "Color must match the RGBA32 pixel layout");

// 0xRRGGBB, opaque.
constexpr Color Rgb(std::uint32_t hex) {
  return {std::uint8_t(hex >> 16), std::uint8_t(hex >> 8), std::uint8_t(hex), 255};
}

}  // namespace cp
