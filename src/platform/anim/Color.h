#pragma once
#include <optional>
#include <string_view>

namespace cp {

// A straight RGBA colour, each channel in [0, 1].
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  // "#rgb", "#rrggbb", "#rrggbbaa" or a palette name ("white", "black", "grey", "darkGrey", "red",
  // "orange", "yellow", "green", "blue", "brown", "pink", "cream"). Nothing when neither fits.
  static std::optional<Color> Parse(std::string_view text);

  friend Color operator*(Color p, Color q) { return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a}; }
  friend bool operator==(Color, Color) = default;
};

}  // namespace cp
