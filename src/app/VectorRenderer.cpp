#include "app/VectorRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace cp {
namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;
// Longest chord of a tessellated circle, in reference pixels: small enough to look round at 4K.
constexpr float kMaxChordPixels = 5;

Vec2 Normalized(Vec2 v) {
  float length = v.Length();
  return length > 0 ? v * (1 / length) : Vec2{};
}

}  // namespace

VectorRenderer::VectorRenderer(WorldCamera camera) : camera(camera) {
  UpdateMap();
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

void VectorRenderer::UpdateMap() {
  toScreen = space == Space::World ? camera.View() * model : model;
}

int VectorRenderer::Segments(float radiusInUnits) const {
  float pixels = std::fabs(radiusInUnits) * PixelsPerUnit();
  return std::clamp(int(std::ceil(kTau * pixels / kMaxChordPixels)), 12, 160);
}

void VectorRenderer::Begin(int layer, SDL_Texture* texture) {
  commands.push_back({layer, std::uint32_t(commands.size()), texture, std::uint32_t(indices.size()), 0});
}

int VectorRenderer::Vertex(Vec2 point, Rgba color, Vec2 uv) {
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

void VectorRenderer::FillRect(int layer, DrawRect r, Rgba color) {
  VerticalGradient(layer, r, color, color);
}

void VectorRenderer::VerticalGradient(int layer, DrawRect r, Rgba first, Rgba second) {
  const Vec2 points[] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
  const Rgba colors[] = {first, first, second, second};
  Polygon(layer, points, colors);
}

void VectorRenderer::RoundedRect(int layer, DrawRect r, float radius, Rgba color) {
  radius = std::clamp(radius, 0.0f, std::min(std::fabs(r.w), std::fabs(r.h)) * 0.5f);
  if (radius <= 0) return FillRect(layer, r, color);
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

void VectorRenderer::Circle(int layer, Vec2 center, float radius, Rgba color) {
  Ellipse(layer, center, {radius, radius}, color);
}

void VectorRenderer::Ellipse(int layer, Vec2 center, Vec2 radii, Rgba color) {
  int segments = Segments(std::max(radii.x, radii.y));
  Begin(layer, nullptr);
  scratchIds.clear();
  for (int i = 0; i < segments; ++i) {
    float angle = kTau * float(i) / float(segments);
    scratchIds.push_back(Vertex(center + Vec2{std::cos(angle) * radii.x, std::sin(angle) * radii.y}, color));
  }
  Fan(scratchIds, color, center);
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
  // Runs of commands that share a texture go out as one geometry call.
  std::size_t run = 0;
  while (run < commands.size()) {
    SDL_Texture* texture = commands[run].texture;
    sortedIndices.clear();
    for (; run < commands.size() && commands[run].texture == texture; ++run) {
      auto begin = indices.begin() + commands[run].firstIndex;
      sortedIndices.insert(sortedIndices.end(), begin, begin + commands[run].indexCount);
    }
    if (!sortedIndices.empty())
      SDL_RenderGeometry(renderer, texture, vertices.data(), int(vertices.size()), sortedIndices.data(),
                         int(sortedIndices.size()));
  }
  Clear();
}

void VectorRenderer::Clear() {
  vertices.clear();
  indices.clear();
  commands.clear();
}

}  // namespace cp
