#pragma once
#include <SDL.h>

#include <cstdint>
#include <span>
#include <vector>

#include "app/Affine2.h"
#include "app/Color.h"
#include "app/WorldCamera.h"
#include "platform/core/Math.h"

namespace cp {

// An axis-aligned rectangle from its minimum corner (x, y) and its size, in whatever space it is drawn in.
struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
};

// Which coordinates shapes are given in: world units through the camera, or reference-screen pixels.
enum class Space { World, Screen };

// Collects flat-coloured shapes (and textured quads, for text and sprites) for one frame, then draws them
// sorted by layer (lower first; equal layers in call order) with as few SDL_RenderGeometry calls as the
// texture changes allow. Shapes go through model transform, then the space's map, into reference pixels.
class VectorRenderer {
 public:
  explicit VectorRenderer(WorldCamera camera = {});

  void SetCamera(const WorldCamera& camera);
  const WorldCamera& Camera() const { return camera; }
  void SetSpace(Space space);
  void SetModel(const Affine2& model);
  // Reference pixels per unit of the current model-and-space map (to size text and line widths).
  float PixelsPerUnit() const { return toScreen.UniformScale(); }
  // True when the current map turns y upside down (world space: y up in, y down on screen).
  bool FlipsY() const { return toScreen.Determinant() < 0; }

  void Polygon(int layer, std::span<const Vec2> convexPoints, Color color);
  // One colour per point, blended across the shape.
  void Polygon(int layer, std::span<const Vec2> convexPoints, std::span<const Color> colors);
  void FillRect(int layer, Rect rect, Color color);
  // Colour `first` along the rect's low-y edge, `second` along its high-y edge.
  void VerticalGradient(int layer, Rect rect, Color first, Color second);
  void RoundedRect(int layer, Rect rect, float radius, Color color);
  void Circle(int layer, Vec2 center, float radius, Color color);
  void Ellipse(int layer, Vec2 center, Vec2 radii, Color color);
  void Ring(int layer, Vec2 center, float radius, float width, Color color);
  // A segment `width` wide with square ends.
  void Line(int layer, Vec2 from, Vec2 to, float width, Color color);
  // Connected segments with round joins and ends.
  void Polyline(int layer, std::span<const Vec2> points, float width, Color color, bool closed = false);
  // A texture stretched over `rect`, shown upright on screen, modulated by `tint`.
  void Image(int layer, SDL_Texture* texture, Rect rect, Color tint = {255, 255, 255, 255});

  // Draws everything collected, in layer order, on the renderer's current target; then forgets it.
  void Flush(SDL_Renderer* renderer);
  void Clear();
  std::size_t PendingVertexCount() const { return vertices.size(); }

 private:
  struct Command {
    int layer;
    std::uint32_t order;
    SDL_Texture* texture;
    std::uint32_t firstIndex, indexCount;
  };

  int Segments(float radiusInUnits) const;
  void Begin(int layer, SDL_Texture* texture);
  int Vertex(Vec2 model, Color color, Vec2 uv = {});
  void Triangle(int i, int j, int k);
  void Fan(std::span<const int> ring, Color centerColor, Vec2 center);
  void UpdateMap();

  WorldCamera camera;
  Space space = Space::Screen;
  Affine2 model;
  Affine2 toScreen;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  std::vector<Command> commands;
  std::vector<int> sortedIndices;
  std::vector<Vec2> scratch;
  std::vector<int> scratchIds;
};

}  // namespace cp
