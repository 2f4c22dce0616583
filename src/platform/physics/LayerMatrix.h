#pragma once
#include <array>
#include <cstdint>

namespace cp {

// Which object layers (0 to 31) meet, for solid contacts and triggers alike. All pairs meet by default.
// A layer outside 0..31 meets nothing.
class LayerMatrix {
 public:
  static constexpr int kLayers = 32;

  LayerMatrix() { rows.fill(~0u); }

  bool Pairs(int a, int b) const { return Valid(a) && Valid(b) && (rows[a] >> b & 1u); }
  void Set(int a, int b, bool meet) {
    if (!Valid(a) || !Valid(b)) return;
    SetBit(a, b, meet);
    SetBit(b, a, meet);
  }

 private:
  static bool Valid(int layer) { return layer >= 0 && layer < kLayers; }
  void SetBit(int row, int column, bool on) {
    if (on)
      rows[row] |= 1u << column;
    else
      rows[row] &= ~(1u << column);
  }
  std::array<std::uint32_t, kLayers> rows{};
};

// The mask bit of one layer, for overlap queries.
constexpr std::uint32_t LayerBit(int layer) {
  return layer >= 0 && layer < LayerMatrix::kLayers ? 1u << layer : 0u;
}

}  // namespace cp
