#include "app/Backdrop.h"

#include <cmath>
#include <cstdint>

#include "app/Palette.h"

namespace cp {
namespace {

constexpr float kWidth = 1920, kHeight = 1080;
constexpr float kGradientEnd = kHeight * 0.75f;  // the sky fades to the horizon colour down to here
// Screen rows of the bands. Clouds stay above the buildings' tallest roofs; each row's band runs from its
// tallest roof (with chimney) to its foot.
constexpr int kSkyBottom = 362;
constexpr int kCloudsBottom = 300;
constexpr int kFarBottom = 862;  // the far row's band also carries the sky behind it, down to here

// 0..1 from an integer, the same on every run.
float Hash(std::int64_t n, std::uint32_t salt) {
  std::uint32_t x = std::uint32_t(n) * 2654435761u ^ salt * 40503u;
  x ^= x >> 15;
  x *= 2246822519u;
  x ^= x >> 13;
  return float(x % 10000) / 10000.0f;
}

struct Row {
  float parallax;  // screen pixels moved per world unit of scroll
  float base;      // screen y of the row's foot
  float minHeight, maxHeight;
  float width;  // of one building slot
  Rgba wall;
  bool windows;
  std::uint32_t salt;
};

constexpr Row kFar{4, 760, 140, 380, 150, Palette::CityFar, false, 11};
constexpr Row kMid{9, 800, 120, 320, 190, Palette::CityMid, true, 23};
constexpr Row kNear{18, 860, 90, 260, 240, Palette::CityNear, true, 37};
constexpr float kCloudParallax = 2.5f, kCloudSpacing = 520;

int RowTop(const Row& row) {
  return int(row.base - row.maxHeight - 18);
}

// The buildings of `row` between band x `left` and `right`.
void Buildings(VectorRenderer& draw, const Row& row, float left, float right) {
  auto first = std::int64_t(std::floor(left / row.width)) - 1;
  auto last = std::int64_t(std::floor(right / row.width)) + 1;
  for (std::int64_t slot = first; slot <= last; ++slot) {
    float x = float(slot) * row.width;
    float w = row.width * (0.6f + 0.35f * Hash(slot, row.salt));
    float h = row.minHeight + (row.maxHeight - row.minHeight) * Hash(slot, row.salt + 1);
    float top = row.base - h;
    draw.FillRect(0, {x, top, w, h + 2}, row.wall);
    if (Hash(slot, row.salt + 2) > 0.6f) draw.FillRect(0, {x + w * 0.3f, top - 18, w * 0.12f, 18}, row.wall);
    if (!row.windows) continue;
    for (float wy = top + 16; wy < row.base - 24; wy += 34)
      for (float dx = 10; dx < w - 20; dx += 26) {
        bool lit = Hash(slot * 977 + std::int64_t(dx) * 31 + std::int64_t(wy), row.salt) > 0.55f;
        draw.FillRect(0, {x + dx, wy, 12, 18}, lit ? Palette::WindowLit : Palette::WindowDark);
      }
  }
}

void Clouds(VectorRenderer& draw, float left, float right) {
  auto first = std::int64_t(std::floor(left / kCloudSpacing)) - 1;
  auto last = std::int64_t(std::floor(right / kCloudSpacing)) + 1;
  for (std::int64_t slot = first; slot <= last; ++slot) {
    float x = float(slot) * kCloudSpacing + 200 * Hash(slot, 7);
    float y = 90 + 160 * Hash(slot, 8);
    float s = 0.7f + 0.6f * Hash(slot, 9);
    Rgba white = Palette::Cloud.WithAlpha(210);
    draw.Ellipse(0, {x, y}, {110 * s, 34 * s}, white);
    draw.Circle(0, {x - 40 * s, y - 20 * s}, 38 * s, white);
    draw.Circle(0, {x + 28 * s, y - 30 * s}, 50 * s, white);
  }
}

void Sky(VectorRenderer& draw, float left, float right) {
  draw.VerticalGradient(0, {left, 0, right - left, kGradientEnd}, Palette::SkyTop, Palette::SkyHorizon);
  draw.FillRect(0, {left, kGradientEnd, right - left, kHeight - kGradientEnd}, Palette::SkyHorizon);
}

}  // namespace

Backdrop::Backdrop(SDL_Renderer* renderer)
    : renderer(renderer),
      // Transparent white: the soft overlap of a cloud's parts stays white, only its alpha adds up.
      clouds(0, kCloudsBottom, false, Palette::Cloud, Clouds),
      far(kSkyBottom, kFarBottom - kSkyBottom, true, Palette::SkyHorizon,
          [](VectorRenderer& draw, float left, float right) {
            Sky(draw, left, right);
            Buildings(draw, kFar, left, right);
          }),
      mid(RowTop(kMid), int(kMid.base) + 2 - RowTop(kMid), false, kMid.wall,
          [](VectorRenderer& draw, float left, float right) { Buildings(draw, kMid, left, right); }),
      near(RowTop(kNear), int(kNear.base) + 2 - RowTop(kNear), false, kNear.wall,
           [](VectorRenderer& draw, float left, float right) { Buildings(draw, kNear, left, right); }) {}

Backdrop::~Backdrop() {
  if (sky) SDL_DestroyTexture(sky);
}

SDL_Texture* Backdrop::StillSky(float scale) {
  if (sky && scale == skyScale) return sky;
  if (sky) SDL_DestroyTexture(sky);
  skyScale = scale;
  sky = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                          int(std::round(kWidth * scale)), int(std::round(kSkyBottom * scale)));
  if (!sky) return nullptr;
  SDL_SetTextureBlendMode(sky, SDL_BLENDMODE_NONE);
  SDL_Texture* previous = SDL_GetRenderTarget(renderer);
  SDL_SetRenderTarget(renderer, sky);
  // A new texture holds whatever memory it got: start from the sky's colour.
  SDL_SetRenderDrawColor(renderer, Palette::SkyTop.r, Palette::SkyTop.g, Palette::SkyTop.b, 255);
  SDL_RenderClear(renderer);
  VectorRenderer paint;
  paint.PrepareFor(renderer);
  paint.SetFit(Affine2::Scale(scale, scale));
  Sky(paint, 0, kWidth);
  paint.Circle(1, {1500, 230}, 90, Palette::Sun);
  paint.Circle(1, {1500, 230}, 120, Palette::Sun.WithAlpha(70));
  paint.Flush(renderer);
  SDL_SetRenderTarget(renderer, previous);
  return sky;
}

void Backdrop::Draw(VectorRenderer& draw, float scroll) {
  draw.SetSpace(Space::Screen);
  draw.SetModel({});
  if (SDL_Texture* still = StillSky(draw.FitScale()))
    draw.Image(kLayer, still, {0, 0, kWidth, float(kSkyBottom)});
  draw.FillRect(kLayer, {0, float(kFarBottom), kWidth, kHeight - float(kFarBottom)}, Palette::SkyHorizon);
  clouds.Draw(renderer, draw, kLayer + 2, scroll * kCloudParallax);
  far.Draw(renderer, draw, kLayer + 3, scroll * kFar.parallax);
  mid.Draw(renderer, draw, kLayer + 4, scroll * kMid.parallax);
  near.Draw(renderer, draw, kLayer + 5, scroll * kNear.parallax);
}

}  // namespace cp
