#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "app/Rgba.h"
#include "app/VectorRenderer.h"
#include "platform/core/Math.h"

namespace cp {

// A rendered line of text: a texture of `width` x `height` pixels at the requested point size.
struct TextTexture {
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;
};

// Text through SDL2_ttf with a font that also covers Chinese, Japanese and Korean. Each distinct
// (text, size, colour) is rendered once and kept while it keeps being drawn: an entry not used for
// kKeepFrames frames is dropped at EndFrame, so a counter that changes every frame does not pile up.
class TextRenderer {
 public:
  static constexpr int kKeepFrames = 120;

  // The font file: $CATPACK_FONT if set, else the first of the known system locations that exists.
  // Throws std::runtime_error listing the places looked at when there is none.
  static std::filesystem::path FindFont();

  // Throws std::runtime_error when SDL_ttf cannot start or the font cannot be opened.
  explicit TextRenderer(SDL_Renderer* renderer, std::filesystem::path fontFile = FindFont());
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  // The texture of `text` (UTF-8, one line); an empty texture for empty text or a glyph-less font size.
  const TextTexture& Get(std::string_view text, int pointSize, Rgba color);
  // Draws `text` with its `pivot` (0..1 of its box; (0.5, 0.5) centres it, y measured downwards on
  // screen) at `position` of the renderer's current space. Sizes are reference pixels; the glyphs are
  // rendered at the size they take in the target's pixels.
  void Draw(VectorRenderer& target, int layer, std::string_view text, int pointSize, Rgba color,
            Vec2 position, Vec2 pivot = {0.5f, 0.5f});
  // Size in pixels the text would take.
  Vec2 Measure(std::string_view text, int pointSize);
  // True when the font has a glyph for the code point.
  bool HasGlyph(std::uint32_t codePoint);

  // Advances the cache clock and drops entries unused for kKeepFrames frames.
  void EndFrame();
  std::size_t CachedCount() const { return cache.size(); }
  const std::filesystem::path& FontFile() const { return fontFile; }

 private:
  struct Entry {
    TextTexture text;
    std::uint64_t lastUsed = 0;
  };

  TTF_Font* Font(int pointSize);
  static std::string Key(std::string_view text, int pointSize, Rgba color);

  SDL_Renderer* renderer;
  std::filesystem::path fontFile;
  std::map<int, TTF_Font*> fonts;
  std::unordered_map<std::string, Entry> cache;
  std::uint64_t frame = 0;
};

}  // namespace cp
