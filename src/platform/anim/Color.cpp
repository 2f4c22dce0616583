/*
 * Turns colour text into channel values. Text starting with '#' is read as hex digits; anything
 * else must match a palette name exactly, including case, and the matching entry's hex goes
 * through the same parser.
 */
#include "platform/anim/Color.h"

#include <array>
#include <charconv>
#include <string>

namespace cp {

namespace {

struct Named {
  std::string_view name;
  std::string_view hex;
};

// Each hex value needs its leading '#', because Parse drops the first character before reading the
// digits.
constexpr std::array kPalette{
    Named{"white", "#ffffff"},    Named{"black", "#000000"}, Named{"grey", "#8c8c8c"},
    Named{"darkGrey", "#3c3c3c"}, Named{"red", "#e53935"},   Named{"orange", "#fb8c00"},
    Named{"yellow", "#fdd835"},   Named{"green", "#43a047"}, Named{"blue", "#1e88e5"},
    Named{"brown", "#795548"},    Named{"pink", "#f48fb1"},  Named{"cream", "#fff3d6"},
};

// Scales one or two hex digits to 0..1: "f" gives 15/15 = 1 and "80" gives 128/255, about 0.5.
std::optional<float> Channel(std::string_view hex) {
  unsigned value = 0;
  const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
  // Parsing must use up the whole piece, so "8g", which stops after the 8, is rejected.
  if (error != std::errc{} || end != hex.data() + hex.size()) return std::nullopt;
  return static_cast<float>(value) / (hex.size() == 1 ? 15.0f : 255.0f);
}

std::optional<Color> ParseHex(std::string_view digits) {
  // Three digits mean one per channel, otherwise two: "f80" gives 1, 8/15 and 0.
  const std::size_t width = digits.size() == 3 ? 1 : 2;
  if (digits.size() != 3 && digits.size() != 6 && digits.size() != 8) return std::nullopt;
  // Alpha stays 1 unless eight digits supply a fourth channel.
  std::array<float, 4> channels{1, 1, 1, 1};
  for (std::size_t i = 0; i * width < digits.size(); ++i) {
    const std::optional<float> channel = Channel(digits.substr(i * width, width));
    if (!channel) return std::nullopt;
    channels[i] = *channel;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
  if (text.starts_with('#')) return ParseHex(text.substr(1));
  for (const Named& named : kPalette) {
    if (named.name == text) return ParseHex(named.hex.substr(1));
  }
  return std::nullopt;
}

}  // namespace cp
