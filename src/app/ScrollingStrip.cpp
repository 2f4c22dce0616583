/*
 * Shows a sideways-scrolling band by copying cached tile textures, painting one only when it is
 * not in the cache. Draw refits the cache when the target's scale changes, works out which tile
 * indexes are visible and queues them; TileFor finds a tile's texture or recycles one that is off
 * screen, and Paint fills it through the painter. Shift, tile edges and band height are whole
 * target pixels here, turned back into reference units only when queued.
 */
#include "app/ScrollingStrip.h"

#include <algorithm>
#include <cmath>

#include "app/Window.h"

namespace cp {

ScrollingStrip::ScrollingStrip(int top, int height, bool opaque, Rgba clear, Painter painter)
    : top(top), height(height), opaque(opaque), clear(clear), painter(std::move(painter)) {}

ScrollingStrip::~ScrollingStrip() {
  for (Tile& tile : tiles)
    if (tile.texture) SDL_DestroyTexture(tile.texture);
}

// Forgets the tiles painted for another scale and sizes the band for `newScale`.
void ScrollingStrip::Refit(float newScale) {
  for (Tile& tile : tiles)
    if (tile.texture) SDL_DestroyTexture(tile.texture);
  scale = newScale;
  // Both edges rounded as every other shape's are, so the band meets the rows above and below it.
  tileTop = int(std::round(float(top) * scale));
  // Rounds the bottom edge, not the height: top 10 and height 5 at scale 0.5 give rows 5 to 8, so
  // 3 high. At least 1, as a texture cannot have zero rows.
  tileHeight = std::max(1, int(std::round(float(top + height) * scale)) - tileTop);
  // The most tiles one screen width can touch.
  int width = int(std::ceil(float(Window::kReferenceWidth) * scale));
  // At scale 1, 1920 / 256 + 2 makes 9 slots: a shift of 255 touches tiles 0 to 8.
  tiles.assign(std::size_t(width / kTileWidth + 2), Tile{});
}

void ScrollingStrip::Draw(SDL_Renderer* renderer, VectorRenderer& target, int layer, float shift) {
  if (target.FitScale() != scale) Refit(target.FitScale());
  // Whole target pixels: tiles then meet without a seam and copy without resampling.
  float pixels = std::round(shift * scale);
  float width = std::round(float(Window::kReferenceWidth) * scale);
  auto first = std::int64_t(std::floor(pixels / kTileWidth));
  // The - 1 picks the last visible pixel: at scale 1 a shift of 128 ends at pixel 2047 in tile 7,
  // where 2048 would ask for a tile 8 that does not show.
  auto last = std::int64_t(std::floor((pixels + width - 1) / kTileWidth));
  target.SetSpace(Space::Screen);
  target.SetModel({});
  const float toReference = 1 / scale;
  for (std::int64_t index = first; index <= last; ++index) {
    SDL_Texture* texture = TileFor(renderer, index, first, last);
    if (!texture) continue;
    target.Image(layer, texture,
                 {(float(index * kTileWidth) - pixels) * toReference, float(tileTop) * toReference,
                  float(kTileWidth) * toReference, float(tileHeight) * toReference});
  }
}

SDL_Texture* ScrollingStrip::TileFor(SDL_Renderer* renderer, std::int64_t index, std::int64_t first,
                                     std::int64_t last) {
  Tile* spare = nullptr;
  for (Tile& tile : tiles) {
    if (tile.texture && tile.index == index) return tile.texture;
    bool unused = !tile.texture || tile.index < first || tile.index > last;
    if (unused && (!spare || (!spare->texture && tile.texture))) spare = &tile;  // reuse before adding
  }
  if (!spare) return nullptr;
  if (!spare->texture) {
    spare->texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                       kTileWidth, tileHeight);
    if (!spare->texture) return nullptr;
    SDL_SetTextureBlendMode(spare->texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  }
  spare->index = index;
  Paint(renderer, *spare);
  return spare->texture;
}

void ScrollingStrip::Paint(SDL_Renderer* renderer, Tile& tile) {
  SDL_Texture* previous = SDL_GetRenderTarget(renderer);
  SDL_SetRenderTarget(renderer, tile.texture);
  SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, opaque ? 255 : 0);
  SDL_RenderClear(renderer);
  float left = float(tile.index * kTileWidth);
  draw.PrepareFor(renderer);
  draw.SetSpace(Space::Screen);
  draw.SetModel({});
  // Band coordinates are scaled to target pixels, then moved so the tile's corner is at 0, 0: at
  // scale 1, x = 600 lands on pixel 88 of tile 2.
  draw.SetFit(Affine2::Translate({-left, -float(tileTop)}) * Affine2::Scale(scale, scale));
  painter(draw, left / scale, (left + kTileWidth) / scale);
  draw.Flush(renderer);
  SDL_SetRenderTarget(renderer, previous);
  ++paints;
}

}  // namespace cp
