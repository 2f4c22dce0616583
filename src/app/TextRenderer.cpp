/*
 * Turns strings into SDL textures and places them through a VectorRenderer. Draw converts the
 * requested size to target pixels, Get finds or renders the texture for it, and Font opens each
 * point size once and keeps it open. Get stamps every entry it touches with the current frame
 * number, which EndFrame advances and compares, so EndFrame has to run once per frame for old
 * textures to go.
 */
#include "app/TextRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace cp {
namespace {

const char* const kFontCandidates[] = {
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/wqy-microhei/wqy-microhei.ttc",
    "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
};

}  // namespace

std::filesystem::path TextRenderer::FindFont() {
  if (const char* chosen = std::getenv("CATPACK_FONT"); chosen && *chosen) {
    // A font chosen by hand that doesn't exist is an error, not a reason to fall through to the
    // candidates below.
    if (std::filesystem::exists(chosen)) return chosen;
    throw std::runtime_error(std::string("text: CATPACK_FONT names a missing font file: ") + chosen);
  }
  std::string tried;
  for (const char* candidate : kFontCandidates) {
    if (std::filesystem::exists(candidate)) return candidate;
    tried += std::string("\n  ") + candidate;
  }
  throw std::runtime_error(
      "text: no font with CJK glyphs found (install the Debian package fonts-wqy-microhei, or set "
      "CATPACK_FONT to a .ttf/.ttc file); looked at:" +
      tried);
}

TextRenderer::TextRenderer(SDL_Renderer* renderer, std::filesystem::path fontFile)
    : renderer(renderer), fontFile(std::move(fontFile)) {
  if (TTF_Init() != 0) throw std::runtime_error(std::string("text: SDL_ttf init failed: ") + TTF_GetError());
  // Open one size now so a bad font file is reported at start-up, not at the first label.
  try {
    Font(32);
  } catch (...) {
    // The destructor doesn't run when a constructor throws, so TTF_Init has to be balanced here.
    TTF_Quit();
    throw;
  }
}

// Fonts must close before TTF_Quit, and the textures need the SDL renderer to be still alive.
TextRenderer::~TextRenderer() {
  for (auto& [key, entry] : cache) SDL_DestroyTexture(entry.text.texture);
  for (auto& [size, font] : fonts) TTF_CloseFont(font);
  TTF_Quit();
}

TTF_Font* TextRenderer::Font(int pointSize) {
  if (auto found = fonts.find(pointSize); found != fonts.end()) return found->second;
  TTF_Font* font = TTF_OpenFont(fontFile.c_str(), pointSize);
  if (!font) throw std::runtime_error("text: cannot open font " + fontFile.string() + ": " + TTF_GetError());
  fonts.emplace(pointSize, font);
  return font;
}

// Size and colour come first as fixed-width raw bytes, so no text can run into them and make two
// different requests share a key.
std::string TextRenderer::Key(std::string_view text, int pointSize, Rgba color) {
  std::string key;
  key.reserve(text.size() + 9);
  key.append(reinterpret_cast<const char*>(&pointSize), sizeof pointSize);
  key.append({char(color.r), char(color.g), char(color.b), char(color.a)});
  key.append(text);
  return key;
}

const TextTexture& TextRenderer::Get(std::string_view text, int pointSize, Rgba color) {
  Entry& entry = cache[Key(text, pointSize, color)];
  entry.lastUsed = frame;
  // A failed render leaves its entry without a texture, so the next call for the same key tries
  // again.
  if (entry.text.texture || text.empty()) return entry.text;
  std::string line(text);
  SDL_Surface* surface =
      TTF_RenderUTF8_Blended(Font(pointSize), line.c_str(), {color.r, color.g, color.b, color.a});
  if (!surface) return entry.text;
  entry.text.texture = SDL_CreateTextureFromSurface(renderer, surface);
  entry.text.width = surface->w;
  entry.text.height = surface->h;
  SDL_FreeSurface(surface);
  if (entry.text.texture) SDL_SetTextureBlendMode(entry.text.texture, SDL_BLENDMODE_BLEND);
  return entry.text;
}

void TextRenderer::Draw(VectorRenderer& target, int layer, std::string_view text, int pointSize, Rgba color,
                        Vec2 position, Vec2 pivot) {
  // Rendered at the target's own pixel size: a text texture is copied unscaled.
  int pixelSize = std::max(1, int(std::lround(float(pointSize) * target.FitScale())));
  // Size 32 at a fit scale of 1.5 is rendered at 48 pixels, then divided by PixelsPerUnit below to
  // get its box in the current space.
  const TextTexture& rendered = Get(text, pixelSize, color);
  if (!rendered.texture) return;
  float unitsPerPixel = 1 / target.PixelsPerUnit();
  Vec2 size{rendered.width * unitsPerPixel, rendered.height * unitsPerPixel};
  // Pivot y counts down the text; in a y-up space the box grows upwards from its low corner.
  float lowY = target.FlipsY() ? position.y - (1 - pivot.y) * size.y : position.y - pivot.y * size.y;
  // With height 20, pivot y 0.25 and position y 100, the low corner is 85 in a y-up space and 95
  // in a y-down one.
  target.Image(layer, rendered.texture, {position.x - pivot.x * size.x, lowY, size.x, size.y});
}

// Measures at the given size without the fit scale, so callers can compare the result with
// reference-screen widths.
Vec2 TextRenderer::Measure(std::string_view text, int pointSize) {
  int w = 0, h = 0;
  std::string line(text);
  TTF_SizeUTF8(Font(pointSize), line.c_str(), &w, &h);
  return {float(w), float(h)};
}

bool TextRenderer::HasGlyph(std::uint32_t codePoint) {
  return TTF_GlyphIsProvided32(Font(32), codePoint) != 0;
}

void TextRenderer::EndFrame() {
  ++frame;
  std::erase_if(cache, [this](auto& item) {
    // An entry last used in frame 10 survives frame 130 and goes at 131; references from Get to it
    // end there.
    if (frame - item.second.lastUsed <= kKeepFrames) return false;
    SDL_DestroyTexture(item.second.text.texture);
    return true;
  });
}

}  // namespace cp
