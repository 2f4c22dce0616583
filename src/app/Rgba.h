#pragma once
#include <algorithm>
#include <cstdint>

namespace cp {

// An 8-bit RGBA colour, straight (not premultiplied) alpha.
struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
  friend bool operator==(Rgba, Rgba) = default;
  constexpr Rgba WithAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }

  // From channels in 0..1 (values outside are held at the ends).
  static Rgba FromUnit(float r, float g, float b, float a = 1) {
    auto channel = [](float v) { return std::uint8_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {channel(r), channel(g), channel(b), channel(a)};
  }
  // Each channel times the other's, as 0..1 values: tinting.
  Rgba Times(Rgba other) const {
    auto mul = [](std::uint8_t x, std::uint8_t y) { return std::uint8_t((x * y + 127) / 255); };
    return {mul(r, other.r), mul(g, other.g), mul(b, other.b), mul(a, other.a)};
  }
  // `t` of the way from this colour to `other` (alpha too).
  Rgba Towards(Rgba other, float t) const {
    auto mix = [t](std::uint8_t x, std::uint8_t y) {
      return std::uint8_t(x + (float(y) - float(x)) * t + 0.5f);
    };
    return {mix(r, other.r), mix(g, other.g), mix(b, other.b), mix(a, other.a)};
  }
};

static_assert(sizeof(Rgba) == 4, "Rgba must match the RGBA32 pixel layout");

// 0xRRGGBB, opaque.
constexpr Rgba Rgb(std::uint32_t hex) {
  return {std::uint8_t(hex >> 16), std::uint8_t(hex >> 8), std::uint8_t(hex), 255};
}

}  // namespace cp
