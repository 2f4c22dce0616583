#include "app/VectorRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace cp {
namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;
// Translucent fills are copied from solid tiles of this size, for up to this many colours at once (more
// colours are filled the plain way).
constexpr int kSolidWidth = 256, kSolidHeight = 128;
constexpr std::size_t kMaxSolids = 8;
// Longest chord of a tessellated circle, in reference pixels: small enough to look round at 4K.
constexpr float kMaxChordPixels = 5;

// A rect within a pixel of a texture's own size, which is not a tiny one meant to be stretched: the
// texture is meant to be shown at that size, and rounding the rect's edges took it a pixel off.
bool NearSize(float rectSize, int textureSize) {
  return textureSize >= 8 && std::fabs(rectSize - float(textureSize)) <= 1;
}

SDL_Rect VisibleArea(SDL_Renderer* renderer) {
  SDL_Rect area{};
  if (SDL_RenderIsClipEnabled(renderer))
    SDL_RenderGetClipRect(renderer, &area);
  else
    SDL_RenderGetViewport(renderer, &area);
  return area;
}

Vec2 Normalized(Vec2 v) {
  float length = v.Length();
  return length > 0 ? v * (1 / length) : Vec2{};
}

}  // namespace

VectorRenderer::VectorRenderer(WorldCamera camera) : camera(camera) {
  UpdateMap();
}

VectorRenderer::~VectorRenderer() {
  for (Solid& solid : solids) SDL_DestroyTexture(solid.texture);
}

void VectorRenderer::PrepareFor(SDL_Renderer* renderer) {
  if (renderer == preparedFor) return;
  preparedFor = renderer;
  SDL_RendererInfo info{};
  split = SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void VectorRenderer::SetCamera(const WorldCamera& newCamera) {
  camera = newCamera;
  UpdateMap();
}

void VectorRenderer::SetSpace(Space newSpace) {
  space = newSpace;
  UpdateMap();
}

void VectorRenderer::SetModel(const Affine2& newModel) {
  model = newModel;
  UpdateMap();
}

void VectorRenderer::SetFit(const Affine2& newFit) {
  fit = newFit;
  UpdateMap();
}

void VectorRenderer::UpdateMap() {
  toScreen = fit * (space == Space::World ? camera.View() * model : model);
}

int VectorRenderer::Segments(float radiusInUnits) const {
  float pixels = std::fabs(radiusInUnits) * PixelsPerUnit();
  return std::clamp(int(std::ceil(kTau * pixels / kMaxChordPixels)), 12, 160);
}

void VectorRenderer::Begin(int layer, SDL_Texture* texture) {
  commands.push_back({.layer = layer,
                      .order = std::uint32_t(commands.size()),
                      .kind = Kind::Triangles,
                      .opaque = true,
                      .texture = texture,
                      .firstIndex = std::uint32_t(indices.size())});
}

int VectorRenderer::Vertex(Vec2 point, Rgba color, Vec2 uv) {
  commands.back().opaque &= color.a == 255;
  Vec2 screen = toScreen.Apply(point);
  vertices.push_back({{screen.x, screen.y}, {color.r, color.g, color.b, color.a}, {uv.x, uv.y}});
  return int(vertices.size()) - 1;
}

void VectorRenderer::Triangle(int i, int j, int k) {
  indices.insert(indices.end(), {i, j, k});
  commands.back().indexCount += 3;
}

void VectorRenderer::Fan(std::span<const int> ring, Rgba centerColor, Vec2 center) {
  int hub = Vertex(center, centerColor);
  for (std::size_t i = 0; i < ring.size(); ++i) Triangle(hub, ring[i], ring[(i + 1) % ring.size()]);
}

void VectorRenderer::Polygon(int layer, std::span<const Vec2> points, Rgba color) {
  if (points.size() < 3) return;
  Begin(layer, nullptr);
  int first = Vertex(points[0], color);
  for (std::size_t i = 1; i < points.size(); ++i) Vertex(points[i], color);
  for (int i = 1; i + 1 < int(points.size()); ++i) Triangle(first, first + i, first + i + 1);
}

void VectorRenderer::Polygon(int layer, std::span<const Vec2> points, std::span<const Rgba> colors) {
  if (points.size() < 3 || colors.size() != points.size()) return;
  Begin(layer, nullptr);
  int first = Vertex(points[0], colors[0]);
  for (std::size_t i = 1; i < points.size(); ++i) Vertex(points[i], colors[i]);
  for (int i = 1; i + 1 < int(points.size()); ++i) Triangle(first, first + i, first + i + 1);
}

namespace {

float Cross(Vec2 o, Vec2 a, Vec2 b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

float SignedArea(std::span<const Vec2> points) {
  float area = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    Vec2 p = points[i], q = points[(i + 1) % points.size()];
    area += p.x * q.y - q.x * p.y;
  }
  return area / 2;
}

}  // namespace

void VectorRenderer::FillPolygon(int layer, std::span<const Vec2> points, Rgba color) {
  if (points.size() < 3) return;
  Begin(layer, nullptr);
  int first = int(vertices.size());
  for (Vec2 point : points) Vertex(point, color);
  // Ear clipping on an anticlockwise ring of indices into `points`.
  earRing.resize(points.size());
  bool clockwise = SignedArea(points) < 0;
  for (std::size_t i = 0; i < points.size(); ++i) earRing[i] = int(clockwise ? points.size() - 1 - i : i);
  std::size_t guard = 0;
  for (std::size_t i = 0; earRing.size() > 3 && guard < 2 * points.size() * points.size(); ++guard) {
    std::size_t n = earRing.size();
    int a = earRing[(i + n - 1) % n], b = earRing[i % n], c = earRing[(i + 1) % n];
    float turn = Cross(points[a], points[b], points[c]);
    if (std::fabs(turn) < 1e-9f) {  // a straight-through point adds no area
      earRing.erase(earRing.begin() + std::ptrdiff_t(i % n));
      continue;
    }
    bool ear = turn > 0;
    for (std::size_t k = 0; ear && k < n; ++k) {
      int p = earRing[k];
      if (p != a && p != b && p != c && InTriangle(points[p], points[a], points[b], points[c])) ear = false;
    }
    if (ear) {
      Triangle(first + a, first + b, first + c);
      earRing.erase(earRing.begin() + std::ptrdiff_t(i % n));
    } else {
      ++i;
    }
  }
  if (earRing.size() == 3) {
    Triangle(first + earRing[0], first + earRing[1], first + earRing[2]);
    return;
  }
  // No ear left: the outline crosses itself. Fan what remains rather than drop it.
  for (std::size_t i = 1; i + 1 < earRing.size(); ++i)
    Triangle(first + earRing[0], first + earRing[i], first + earRing[i + 1]);
}

void VectorRenderer::Pie(int layer, Vec2 center, float radius, float startRadians, float sweepRadians,
                         Rgba color) {
  int segments = std::max(2, int(std::ceil(Segments(radius) * std::fabs(sweepRadians) / kTau)));
  Begin(layer, nullptr);
  int hub = Vertex(center, color);
  int previous = -1;
  for (int i = 0; i <= segments; ++i) {
    float angle = startRadians + sweepRadians * float(i) / float(segments);
    int current = Vertex(center + Vec2{std::cos(angle), std::sin(angle)} * radius, color);
    if (previous >= 0) Triangle(hub, previous, current);
    previous = current;
  }
}

// Whole pixels, each edge rounded on its own: SDL's software renderer truncates a fractional rect, so
// abutting rects (a gradient's bands, tiles) would leave a row or column between them unpainted. Rounded
// edges meet exactly; a sliver thinner than half a pixel still covers one.
SDL_FRect VectorRenderer::ScreenRect(DrawRect r) const {
  Vec2 p = toScreen.Apply({r.x, r.y}), q = toScreen.Apply({r.x + r.w, r.y + r.h});
  auto span = [](float a, float b) {
    float low = std::round(std::min(a, b)), high = std::round(std::max(a, b));
    if (high == low && a != b) high = low + 1;
    return std::pair{low, high - low};
  };
  auto [x, w] = span(p.x, q.x);
  auto [y, h] = span(p.y, q.y);
  return {x, y, w, h};
}

void VectorRenderer::FillRect(int layer, DrawRect r, Rgba color) {
  if (!split || !Upright()) return VerticalGradient(layer, r, color, color);
  ScreenFill(layer, ScreenRect(r), color);
}

void VectorRenderer::ScreenFill(int layer, SDL_FRect rect, Rgba color) {
  commands.push_back({.layer = layer,
                      .order = std::uint32_t(commands.size()),
                      .kind = Kind::Rect,
                      .opaque = color.a == 255,
                      .rect = rect,
                      .color = color});
}

void VectorRenderer::VerticalGradient(int layer, DrawRect r, Rgba first, Rgba second) {
  if (split && Upright() && !(first == second)) return BandedGradient(layer, r, first, second);
  const Vec2 points[] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
  const Rgba colors[] = {first, first, second, second};
  Polygon(layer, points, colors);
}

// Upright, a gradient is a stack of flat bands a few pixels tall, each the blend at its middle: with at
// most one band per colour step it looks the same as a shaded quad, and the software renderer fills flat
// rects many times faster than it shades triangles pixel by pixel.
void VectorRenderer::BandedGradient(int layer, DrawRect r, Rgba first, Rgba second) {
  float pixels = std::fabs(r.h) * std::fabs(toScreen.d);
  int bands = std::clamp(int(std::ceil(pixels / 3)), 1, 256);
  float step = r.h / float(bands);
  for (int i = 0; i < bands; ++i) {
    Rgba color = first.Towards(second, (float(i) + 0.5f) / float(bands));
    FillRect(layer, {r.x, r.y + step * float(i), r.w, step}, color);
  }
}

void VectorRenderer::RoundedRect(int layer, DrawRect r, float radius, Rgba color) {
  radius = std::clamp(radius, 0.0f, std::min(std::fabs(r.w), std::fabs(r.h)) * 0.5f);
  if (radius <= 0) return FillRect(layer, r, color);
  if (split && Upright()) return SpannedRoundedRect(layer, r, radius, color);
  // One quarter arc per corner, walking the outline in one direction.
  const Vec2 centers[] = {{r.x + r.w - radius, r.y + radius},
                          {r.x + r.w - radius, r.y + r.h - radius},
                          {r.x + radius, r.y + r.h - radius},
                          {r.x + radius, r.y + radius}};
  int perCorner = std::max(2, Segments(radius) / 4);
  scratch.clear();
  for (int corner = 0; corner < 4; ++corner) {
    float start = (corner - 1) * kTau / 4;
    for (int i = 0; i <= perCorner; ++i) {
      float angle = start + (kTau / 4) * float(i) / float(perCorner);
      scratch.push_back(centers[corner] + Vec2{std::cos(angle), std::sin(angle)} * radius);
    }
  }
  Polygon(layer, scratch, color);
}

// A polygon the size of a panel is slow in the software renderer, which scans the whole bounding box of
// each triangle of the fan (and blends a translucent one through a scratch surface of that size): one rect
// for the straight middle and one flat span per pixel row of the rounded ends cover the same pixels once
// each, and meet without a seam since all are whole pixels.
void VectorRenderer::SpannedRoundedRect(int layer, DrawRect r, float radius, Rgba color) {
  SDL_FRect box = ScreenRect(r);
  float round = std::min(std::round(radius * std::fabs(toScreen.d)), std::floor(std::min(box.w, box.h) / 2));
  if (box.h > 2 * round) ScreenFill(layer, {box.x, box.y + round, box.w, box.h - 2 * round}, color);
  for (float row = 0; row < round; ++row) {
    float dy = round - row - 0.5f;
    float inset = std::round(round - std::sqrt(std::max(0.0f, round * round - dy * dy)));
    for (float y : {box.y + row, box.y + box.h - 1 - row})
      ScreenFill(layer, {box.x + inset, y, box.w - 2 * inset, 1}, color);
  }
}

void VectorRenderer::Circle(int layer, Vec2 center, float radius, Rgba color) {
  Ellipse(layer, center, {radius, radius}, color);
}

void VectorRenderer::Ellipse(int layer, Vec2 center, Vec2 radii, Rgba color) {
  if (split && Upright()) return SpannedEllipse(layer, center, radii, color);
  int segments = Segments(std::max(radii.x, radii.y));
  Begin(layer, nullptr);
  scratchIds.clear();
  for (int i = 0; i < segments; ++i) {
    float angle = kTau * float(i) / float(segments);
    scratchIds.push_back(Vertex(center + Vec2{std::cos(angle) * radii.x, std::sin(angle) * radii.y}, color));
  }
  Fan(scratchIds, color, center);
}

// The software renderer scans the whole bounds of each triangle of a fan, and blends a translucent one
// through a scratch surface of those bounds, allocated and cleared every time: one flat span per pixel
// row covers the same pixels once each, and translucent spans take the fast constant-alpha copy.
void VectorRenderer::SpannedEllipse(int layer, Vec2 center, Vec2 radii, Rgba color) {
  Vec2 c = toScreen.Apply(center);
  float rx = std::fabs(radii.x * toScreen.a), ry = std::fabs(radii.y * toScreen.d);
  if (rx <= 0 || ry <= 0) return;
  for (float y = std::floor(c.y - ry); y < c.y + ry; ++y) {
    float dy = (y + 0.5f - c.y) / ry;
    if (std::fabs(dy) >= 1) continue;
    float half = rx * std::sqrt(1 - dy * dy);
    float left = std::round(c.x - half), right = std::round(c.x + half);
    if (right > left) ScreenFill(layer, {left, y, right - left, 1}, color);
  }
}

void VectorRenderer::Ring(int layer, Vec2 center, float radius, float width, Rgba color) {
  float outer = radius + width * 0.5f, inner = std::max(0.0f, radius - width * 0.5f);
  int segments = Segments(outer);
  Begin(layer, nullptr);
  int first = int(vertices.size());
  for (int i = 0; i < segments; ++i) {
    float angle = kTau * float(i) / float(segments);
    Vec2 direction{std::cos(angle), std::sin(angle)};
    Vertex(center + direction * outer, color);
    Vertex(center + direction * inner, color);
  }
  for (int i = 0; i < segments; ++i) {
    int a = first + 2 * i, b = first + 2 * ((i + 1) % segments);
    Triangle(a, a + 1, b);
    Triangle(b, a + 1, b + 1);
  }
}

void VectorRenderer::Line(int layer, Vec2 from, Vec2 to, float width, Rgba color) {
  Vec2 direction = Normalized(to - from);
  Vec2 side = Vec2{-direction.y, direction.x} * (width * 0.5f);
  const Vec2 points[] = {from + side, to + side, to - side, from - side};
  Polygon(layer, points, color);
}

void VectorRenderer::Polyline(int layer, std::span<const Vec2> points, float width, Rgba color, bool closed) {
  if (points.empty()) return;
  std::size_t segments = closed ? points.size() : points.size() - 1;
  for (std::size_t i = 0; i < segments; ++i)
    Line(layer, points[i], points[(i + 1) % points.size()], width, color);
  for (Vec2 point : points) Circle(layer, point, width * 0.5f, color);
}

void VectorRenderer::Image(int layer, SDL_Texture* texture, DrawRect r, Rgba tint) {
  if (!texture) return;
  if (split && Upright()) {
    SDL_FRect to = ScreenRect(r);
    if (int w = 0, h = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) == 0 && NearSize(to.w, w) && NearSize(to.h, h)) {
      to.w = float(w);
      to.h = float(h);
    }
    commands.push_back({.layer = layer,
                        .order = std::uint32_t(commands.size()),
                        .kind = Kind::Copy,
                        .opaque = false,
                        .texture = texture,
                        .rect = to,
                        .color = tint,
                        .mirrored = toScreen.a < 0});
    return;
  }
  // Corners listed from the one that lands top-left on screen, so the texture is upright whether or not
  // the map flips y (world space does). Some renderers take a quad's texture mapping from this order.
  float top = FlipsY() ? r.y + r.h : r.y, bottom = FlipsY() ? r.y : r.y + r.h;
  Begin(layer, texture);
  int a = Vertex({r.x, top}, tint, {0, 0});
  int b = Vertex({r.x + r.w, top}, tint, {1, 0});
  int c = Vertex({r.x + r.w, bottom}, tint, {1, 1});
  int d = Vertex({r.x, bottom}, tint, {0, 1});
  Triangle(a, b, c);
  Triangle(a, c, d);
}

void VectorRenderer::Flush(SDL_Renderer* renderer) {
  std::stable_sort(commands.begin(), commands.end(), [](const Command& x, const Command& y) {
    return x.layer != y.layer ? x.layer < y.layer : x.order < y.order;
  });
  // Start from the topmost rect that hides all below it.
  const SDL_Rect area = VisibleArea(renderer);
  std::size_t next = commands.size();
  while (next > 0 && !Hides(commands[next - 1], area)) --next;
  if (next > 0) --next;
  while (next < commands.size()) {
    const Command& command = commands[next];
    if (command.kind != Kind::Triangles && Outside(command.rect, area))
      ++next;  // a panel waiting above the screen to slide in
    else if (command.kind == Kind::Triangles)
      RunTriangles(renderer, next);
    else if (command.kind == Kind::Rect)
      RunRects(renderer, next);
    else
      RunCopy(renderer, commands[next++]);
  }
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  Clear();
}

bool VectorRenderer::Outside(const SDL_FRect& r, const SDL_Rect& area) {
  return r.x >= float(area.x + area.w) || r.y >= float(area.y + area.h) || r.x + r.w <= float(area.x) ||
         r.y + r.h <= float(area.y);
}

bool VectorRenderer::Covers(SDL_Renderer* renderer) const {
  const SDL_Rect area = VisibleArea(renderer);
  return std::any_of(commands.begin(), commands.end(),
                     [&](const Command& command) { return Hides(command, area); });
}

bool VectorRenderer::Hides(const Command& command, const SDL_Rect& area) {
  const SDL_FRect& r = command.rect;
  return command.kind == Kind::Rect && command.opaque && r.x <= float(area.x) && r.y <= float(area.y) &&
         r.x + r.w >= float(area.x + area.w) && r.y + r.h >= float(area.y + area.h);
}

// A run of triangle commands that share a texture (and, untextured and split, opacity) goes out as one
// call. Batched, everything blends: opaque colours blend to themselves, and one state keeps runs long.
void VectorRenderer::RunTriangles(SDL_Renderer* renderer, std::size_t& next) {
  SDL_Texture* texture = commands[next].texture;
  bool opaque = commands[next].opaque;
  sortedIndices.clear();
  for (; next < commands.size(); ++next) {
    const Command& command = commands[next];
    if (command.kind != Kind::Triangles || command.texture != texture ||
        (split && !texture && command.opaque != opaque))
      break;
    auto begin = indices.begin() + command.firstIndex;
    sortedIndices.insert(sortedIndices.end(), begin, begin + command.indexCount);
  }
  if (sortedIndices.empty()) return;
  SDL_SetRenderDrawBlendMode(renderer, split && opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer, texture, vertices.data(), int(vertices.size()), sortedIndices.data(),
                     int(sortedIndices.size()));
}

// Consecutive rects of one colour go out as one fill call.
void VectorRenderer::RunRects(SDL_Renderer* renderer, std::size_t& next) {
  const Command& first = commands[next];
  Rgba c = first.color;
  // Only onto the window: that blit leaves the target's alpha opaque, which a texture may not want.
  if (!first.opaque && !SDL_GetRenderTarget(renderer) && SolidTile(renderer, c)) {
    CopySolid(renderer, first);
    ++next;
    return;
  }
  rectRun.clear();
  for (; next < commands.size() && commands[next].kind == Kind::Rect && commands[next].color == c; ++next)
    rectRun.push_back(commands[next].rect);
  SDL_SetRenderDrawBlendMode(renderer, first.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
  SDL_RenderFillRectsF(renderer, rectRun.data(), int(rectRun.size()));
}

// The software renderer blends a fill colour into each pixel channel by channel; a copy from a surface
// without alpha at a constant alpha takes a blit that does two channels at once, several times faster
// over a full-screen dim. The copies cover the same whole pixels the fill would (SDL truncates both), and
// every translucent rect goes this way, so the parts of one shape blend alike.
void VectorRenderer::CopySolid(SDL_Renderer* renderer, const Command& command) {
  SDL_Texture* tile = SolidTile(renderer, command.color);
  SDL_SetTextureAlphaMod(tile, command.color.a);
  int left = int(command.rect.x), top = int(command.rect.y);
  int right = left + int(command.rect.w), bottom = top + int(command.rect.h);
  if (right == left) ++right;  // as a fill, a sliver still covers one pixel
  if (bottom == top) ++bottom;
  for (int y = top; y < bottom; y += kSolidHeight)
    for (int x = left; x < right; x += kSolidWidth) {
      SDL_Rect from{0, 0, std::min(kSolidWidth, right - x), std::min(kSolidHeight, bottom - y)};
      SDL_Rect to{x, y, from.w, from.h};
      SDL_RenderCopy(renderer, tile, &from, &to);
    }
}

SDL_Texture* VectorRenderer::SolidTile(SDL_Renderer* renderer, Rgba color) {
  if (renderer != solidsFor) {
    for (Solid& solid : solids) SDL_DestroyTexture(solid.texture);
    solids.clear();
    solidsFor = renderer;
  }
  Rgba opaque = color.WithAlpha(255);
  for (const Solid& solid : solids)
    if (solid.color == opaque) return solid.texture;
  if (solids.size() >= kMaxSolids) return nullptr;
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC,
                                           kSolidWidth, kSolidHeight);
  if (!texture) return nullptr;
  std::vector<Uint32> pixels(std::size_t(kSolidWidth) * kSolidHeight,
                             Uint32(opaque.r) << 16 | Uint32(opaque.g) << 8 | opaque.b);
  SDL_UpdateTexture(texture, nullptr, pixels.data(), kSolidWidth * int(sizeof(Uint32)));
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  solids.push_back({opaque, texture});
  return texture;
}

void VectorRenderer::RunCopy(SDL_Renderer* renderer, const Command& command) {
  Rgba c = command.color;
  SDL_SetTextureColorMod(command.texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(command.texture, c.a);
  if (command.mirrored)
    SDL_RenderCopyExF(renderer, command.texture, nullptr, &command.rect, 0, nullptr, SDL_FLIP_HORIZONTAL);
  else
    SDL_RenderCopyF(renderer, command.texture, nullptr, &command.rect);
}

void VectorRenderer::Clear() {
  vertices.clear();
  indices.clear();
  commands.clear();
}

}  // namespace cp
