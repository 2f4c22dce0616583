#pragma once
#include <SDL.h>

#include <cstdint>
#include <span>
#include <vector>

#include "app/Affine2.h"
#include "app/DrawRect.h"
#include "app/Rgba.h"
#include "app/WorldCamera.h"
#include "platform/core/Math.h"

namespace cp {

// Which coordinates shapes are given in: world units through the camera, or reference-screen pixels.
enum class Space { World, Screen };

// Collects flat-coloured shapes (and textured quads, for text and sprites) for one frame, then draws them
// sorted by layer (lower first; equal layers in call order) with as few SDL_RenderGeometry calls as the
// texture changes allow. Shapes go through model transform, then the space's map, into reference pixels,
// then the fit into the pixels of the target (by default the same: the target is the reference canvas).
// For SDL's software renderer (the default until PrepareFor says otherwise) opaque shapes are drawn
// without blending, and upright rects and images as rect fills and copies, gradients as flat bands,
// rounded rects and ellipses as one span a pixel row: it fills those far faster than triangles. What lies
// below an opaque rect that covers the whole target is not drawn at all. For an accelerated renderer every
// separate call costs a draw of its own, so there everything goes out as batched geometry.
class VectorRenderer {
 public:
  explicit VectorRenderer(WorldCamera camera = {});
  ~VectorRenderer();
  VectorRenderer(const VectorRenderer&) = delete;
  VectorRenderer& operator=(const VectorRenderer&) = delete;

  // Chooses the way of drawing that suits `renderer` (asks SDL once per renderer). Call before collecting
  // a frame's shapes.
  void PrepareFor(SDL_Renderer* renderer);
  // True when shapes are split into rect fills, copies and bands (the software renderer's way).
  bool SplitsShapes() const { return split; }

  void SetCamera(const WorldCamera& camera);
  const WorldCamera& Camera() const { return camera; }
  void SetSpace(Space space);
  void SetModel(const Affine2& model);
  // Reference pixels -> target pixels: a uniform scale and a whole-pixel offset (a frame drawn straight
  // into a window of another size than the reference canvas).
  void SetFit(const Affine2& fit);
  // Target pixels per reference pixel.
  float FitScale() const { return fit.a; }
  // Target pixels per unit of the current model, space and fit (to size text and line widths).
  float PixelsPerUnit() const { return toScreen.UniformScale(); }
  // True when the current map turns y upside down (world space: y up in, y down on screen).
  bool FlipsY() const { return toScreen.Determinant() < 0; }

  void Polygon(int layer, std::span<const Vec2> convexPoints, Rgba color);
  // Any simple polygon, convex or not (ear clipping); a self-crossing outline falls back to a fan.
  void FillPolygon(int layer, std::span<const Vec2> points, Rgba color);
  // A slice of a disc from `startRadians`, sweeping `sweepRadians` (negative: clockwise in its space).
  void Pie(int layer, Vec2 center, float radius, float startRadians, float sweepRadians, Rgba color);
  // One colour per point, blended across the shape.
  void Polygon(int layer, std::span<const Vec2> convexPoints, std::span<const Rgba> colors);
  void FillRect(int layer, DrawRect rect, Rgba color);
  // Colour `first` along the rect's low-y edge, `second` along its high-y edge.
  void VerticalGradient(int layer, DrawRect rect, Rgba first, Rgba second);
  void RoundedRect(int layer, DrawRect rect, float radius, Rgba color);
  void Circle(int layer, Vec2 center, float radius, Rgba color);
  void Ellipse(int layer, Vec2 center, Vec2 radii, Rgba color);
  void Ring(int layer, Vec2 center, float radius, float width, Rgba color);
  // A segment `width` wide with square ends.
  void Line(int layer, Vec2 from, Vec2 to, float width, Rgba color);
  // Connected segments with round joins and ends.
  void Polyline(int layer, std::span<const Vec2> points, float width, Rgba color, bool closed = false);
  // A texture stretched over `rect`, shown upright on screen, modulated by `tint`. Split, a texture within
  // a pixel of the rect's size is copied at its own size: a copy that scales is far slower.
  void Image(int layer, SDL_Texture* texture, DrawRect rect, Rgba tint = {255, 255, 255, 255});

  // Draws everything collected, in layer order, on the renderer's current target; then forgets it.
  void Flush(SDL_Renderer* renderer);
  // True when something collected is an opaque rect over all that the renderer's current target shows
  // (its clip rect, else its viewport): then nothing below it will be seen.
  bool Covers(SDL_Renderer* renderer) const;
  void Clear();
  std::size_t PendingVertexCount() const { return vertices.size(); }

 private:
  enum class Kind : std::uint8_t { Triangles, Rect, Copy };
  struct Command {
    int layer = 0;
    std::uint32_t order = 0;
    Kind kind = Kind::Triangles;
    bool opaque = true;  // every vertex (or the rect's colour) has full alpha
    SDL_Texture* texture = nullptr;
    std::uint32_t firstIndex = 0, indexCount = 0;
    SDL_FRect rect{};       // Rect and Copy: where, in reference pixels
    Rgba color{};           // Rect: the fill; Copy: the tint
    bool mirrored = false;  // Copy: flipped left to right
  };

  int Segments(float radiusInUnits) const;
  void Begin(int layer, SDL_Texture* texture);
  int Vertex(Vec2 model, Rgba color, Vec2 uv = {});
  void Triangle(int i, int j, int k);
  void Fan(std::span<const int> ring, Rgba centerColor, Vec2 center);
  void UpdateMap();
  // True when the current map keeps rects upright (no rotation or shear).
  bool Upright() const { return toScreen.b == 0 && toScreen.c == 0; }
  SDL_FRect ScreenRect(DrawRect rect) const;
  void RunTriangles(SDL_Renderer* renderer, std::size_t& next);
  static bool Hides(const Command& command, const SDL_Rect& area);
  static bool Outside(const SDL_FRect& rect, const SDL_Rect& area);
  void RunRects(SDL_Renderer* renderer, std::size_t& next);
  void CopySolid(SDL_Renderer* renderer, const Command& command);
  SDL_Texture* SolidTile(SDL_Renderer* renderer, Rgba color);
  void RunCopy(SDL_Renderer* renderer, const Command& command);
  void BandedGradient(int layer, DrawRect rect, Rgba first, Rgba second);
  void SpannedRoundedRect(int layer, DrawRect rect, float radius, Rgba color);
  void SpannedEllipse(int layer, Vec2 center, Vec2 radii, Rgba color);
  void ScreenFill(int layer, SDL_FRect rect, Rgba color);

  SDL_Renderer* preparedFor = nullptr;
  bool split = true;
  // Tiles of one flat colour without an alpha channel: a wide translucent fill copied from one of these
  // blends through the software renderer's fast constant-alpha blit (see CopySolid).
  struct Solid {
    Rgba color;
    SDL_Texture* texture = nullptr;
  };
  std::vector<Solid> solids;
  SDL_Renderer* solidsFor = nullptr;
  WorldCamera camera;
  Space space = Space::Screen;
  Affine2 model;
  Affine2 fit;
  Affine2 toScreen;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  std::vector<Command> commands;
  std::vector<int> sortedIndices;
  std::vector<SDL_FRect> rectRun;
  std::vector<Vec2> scratch;
  std::vector<int> scratchIds;
  std::vector<int> earRing;
};

}  // namespace cp
