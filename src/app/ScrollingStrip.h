#pragma once
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "app/VectorRenderer.h"

namespace cp {

// A band of the backdrop that slides sideways. Its content is painted once per tile of kTileWidth pixels
// into a texture, and each frame only copies the visible tiles, so a frame costs a few blits however much
// the band holds; a tile that scrolls out is painted again with what comes in. Content lies in band
// coordinates: x from the band's origin (screen x plus the shift), y as on the screen. Tiles hold the
// target's own pixels (the draw's fit), so they are copied unscaled; a new fit paints them anew.
class ScrollingStrip {
 public:
  static constexpr int kTileWidth = 256;
  // Paints the band's content; only x in [left, right) needs covering (the tile clips the rest).
  using Painter = std::function<void(VectorRenderer& draw, float left, float right)>;

  // `opaque`: the painter covers every pixel, so tiles are copied without blending. Otherwise a tile
  // starts as transparent `clear` (its colour is what shows through soft edges).
  ScrollingStrip(int top, int height, bool opaque, Rgba clear, Painter painter);
  ~ScrollingStrip();
  ScrollingStrip(const ScrollingStrip&) = delete;
  ScrollingStrip& operator=(const ScrollingStrip&) = delete;

  // Queues the tiles that show when the band has moved `shift` pixels left.
  void Draw(SDL_Renderer* renderer, VectorRenderer& target, int layer, float shift);
  // Tiles painted since construction (to check that scrolling repaints only what comes in).
  long PaintCount() const { return paints; }

 private:
  struct Tile {
    std::int64_t index = 0;
    SDL_Texture* texture = nullptr;
  };

  void Refit(float scale);
  SDL_Texture* TileFor(SDL_Renderer* renderer, std::int64_t index, std::int64_t first, std::int64_t last);
  void Paint(SDL_Renderer* renderer, Tile& tile);

  int top, height;                  // reference pixels
  float scale = 0;                  // target pixels per reference pixel the tiles hold
  int tileTop = 0, tileHeight = 0;  // the band in target pixels
  bool opaque;
  Rgba clear;
  Painter painter;
  std::vector<Tile> tiles;
  VectorRenderer draw;
  long paints = 0;
};

}  // namespace cp
