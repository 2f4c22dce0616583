/*
 * Loads an image file into one flat array of pixels, top row first, and measures it for tests. At
 * depends on LoadPicture storing the rows without gaps.
 */
#pragma once
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <set>
#include <vector>

#include "app/Rgba.h"

namespace cp {

// A PNG file's pixels, for tests that look at what was drawn.
struct Picture {
  int width = 0, height = 0;
  std::vector<Rgba> pixels;
  // Unchecked: x and y must lie inside the picture.
  Rgba At(int x, int y) const { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
  int Count(const std::function<bool(Rgba)>& test) const {
    int n = 0;
    for (Rgba p : pixels) n += test(p);
    return n;
  }
  // The weights add up to 1, so the result is 0 to 255; the picture must have pixels, as their
  // count is the divisor.
  double MeanLight() const {
    double sum = 0;
    for (Rgba p : pixels) sum += 0.299 * p.r + 0.587 * p.g + 0.114 * p.b;
    return sum / double(pixels.size());
  }
  std::size_t DistinctColours() const {
    std::set<std::uint32_t> seen;
    // Looks at every seventh pixel, so the result is a lower bound.
    for (std::size_t i = 0; i < pixels.size(); i += 7)
      seen.insert(std::uint32_t(pixels[i].r) << 16 | pixels[i].g << 8 | pixels[i].b);
    return seen.size();
  }
};

// Empty when the file cannot be read.
inline Picture LoadPicture(const std::filesystem::path& file) {
  Picture picture;
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) return picture;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  picture.width = rgba->w;
  picture.height = rgba->h;
  for (int y = 0; y < rgba->h; ++y) {
    // Rows start pitch bytes apart, which can exceed width * 4, so each is copied separately.
    auto* row =
        reinterpret_cast<const Rgba*>(static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch);
    picture.pixels.insert(picture.pixels.end(), row, row + rgba->w);
  }
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(loaded);
  return picture;
}

}  // namespace cp
