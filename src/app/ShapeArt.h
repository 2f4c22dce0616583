#pragma once
#include <string_view>

#include "app/Rgba.h"
#include "app/VectorRenderer.h"
#include "platform/core/Math.h"

namespace cp {

// Procedural vector art for the things a Renderer names by `shape` and content has no skeleton for:
// ground, holes, tubes, barriers, scaffolding, cranes, signs, hazards, pickups, containers and hints.
// Each drawing fills a box of `size` centred on the origin of the renderer's current model (y up), tinted
// by `tint` where the thing has no colour of its own. Names match by keyword, case-insensitively
// ("GroundLong" draws as ground); an unknown name draws a plain rect in its tint.
class ShapeArt {
 public:
  struct Context {
    VectorRenderer& draw;
    int layer;
    Vec2 size;
    Rgba tint;
    float time;  // seconds, for small idle motions (a spark, a rotor)
  };
  using Painter = void (*)(const Context&);

  // The painter for a shape name (never null: unknown names get the plain rect).
  static Painter Find(std::string_view shape);
  static void Draw(std::string_view shape, const Context& context) { Find(shape)(context); }
  // True when the name has art of its own (not the rect fallback).
  static bool Known(std::string_view shape);
};

}  // namespace cp
