/*
 * Renders one level part to a PNG without a window. SavePng builds a world that holds the part and
 * a camera sized to its length, lets WorldView draw that world, then has DrawOverlay add the
 * lines, ruler and title to the same VectorRenderer. Flush passes the result to a software SDL
 * renderer whose target is an in-memory surface, and Save writes that surface out. The length,
 * read once from the end marker, drives the camera, the ruler and the title alike.
 */
#include "app/PartPreview.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <stdexcept>

#include "app/Palette.h"
#include "app/TextRenderer.h"
#include "app/VectorRenderer.h"
#include "app/WorldView.h"
#include "platform/content/ContentError.h"
#include "platform/render/Camera.h"
#include "runner/GameHarness.h"

namespace catpack {
namespace {

constexpr int kWidth = 1920, kHeight = 1080;
constexpr float kMargin = 3;       // world units shown before the start and after the end marker
constexpr int kOverlay = 2000000;  // above every object of the part
constexpr cp::Rgba kMarker = {214, 40, 57, 255};
constexpr cp::Rgba kInk = {34, 34, 59, 255};

// Whole values lose their decimals and others keep one: 12 gives "12", 12.5 gives "12.5".
std::string Units(float value) {
  char text[32];
  std::snprintf(text, sizeof text, value == std::floor(value) ? "%.0f" : "%.1f", value);
  return text;
}

// A camera over the part from its start (x = 0) to its end marker, at least as tall as the game's view.
void AddCamera(cp::World& world, float length) {
  cp::Object& object = world.NewObject("PreviewCamera");
  object.SetLocalPosition({length / 2, 0, 0});
  auto& camera = object.Add<cp::Camera>();
  // Half the part plus the margin on each side. The width needed is turned into a height by the
  // canvas ratio: a length of 100 gives 53 across and 53 * 1080 / 1920 = 29.8 up. A short part
  // keeps the camera's own halfHeight, so it shows more than the margin at its sides.
  const float halfWidth = length / 2 + kMargin;
  camera.halfHeight = std::max(camera.halfHeight, halfWidth * kHeight / kWidth);
  world.Adopt(object);
}

void DrawOverlay(cp::VectorRenderer& draw, cp::TextRenderer& text, const std::string& part, float length) {
  const cp::WorldCamera& camera = draw.Camera();
  // These serve as world heights only because AddCamera puts the camera at y = 0.
  const float top = camera.HalfHeight(), bottom = -camera.HalfHeight();
  draw.SetSpace(cp::Space::World);
  draw.SetModel({});
  // World units covered by one canvas pixel. Line widths and offsets are multiplied by it so they
  // look the same however far the camera is zoomed out.
  const float pixel = 1 / camera.PixelsPerUnit();
  draw.Line(kOverlay, {0, bottom}, {0, top}, 2 * pixel, kInk.WithAlpha(120));
  draw.Line(kOverlay, {length, bottom}, {length, top}, 4 * pixel, kMarker);
  // The ruler: a tick every 5 units (10 for long parts), labelled, along the bottom edge.
  const float step = length > 120 ? 10 : 5, rulerY = bottom + 50 * pixel;
  draw.Line(kOverlay, {0, rulerY}, {length, rulerY}, 3 * pixel, kInk);
  draw.SetSpace(cp::Space::Screen);
  auto label = [&](const std::string& words, cp::Vec2 world, cp::Vec2 pivot, cp::Rgba color, int size) {
    text.Draw(draw, kOverlay + 1, words, size, color, camera.WorldToScreen(world), pivot);
  };
  // The small allowance keeps the last tick when the length falls a hair short of a multiple of
  // the step, as 29.995 does for 30. Space is switched twice per tick because the line is given in
  // world units and its label in screen pixels.
  for (float x = 0; x <= length + 0.01f; x += step) {
    draw.SetSpace(cp::Space::World);
    draw.Line(kOverlay, {x, rulerY}, {x, rulerY + 16 * pixel}, 3 * pixel, kInk);
    draw.SetSpace(cp::Space::Screen);
    label(Units(x), {x, rulerY}, {0.5f, -0.2f}, kInk, 22);
  }
  label("EndPosition " + Units(length), {length, top - 60 * pixel}, {1.05f, 0.5f}, kMarker, 28);
  text.Draw(draw, kOverlay + 1, part + ": " + Units(length) + " units from its start to its end marker", 34,
            kInk, {24, 24}, {0, 0});
}

void Save(SDL_Surface* canvas, const std::filesystem::path& file) {
  if (IMG_SavePNG(canvas, file.c_str()) != 0)
    throw std::runtime_error(file.string() + ": cannot be written (" + SDL_GetError() + ")");
}

}  // namespace

void PartPreview::SavePng(const std::string& part, const std::filesystem::path& file) {
  GameHarness harness;
  cp::Object& root = harness.world.Instantiate(harness.content.GetTemplate(part), {0, 0, 0});
  const cp::Object* end = root.Child("EndPosition");
  if (!end) throw cp::ContentError(part + ": the level part has no \"EndPosition\" child");
  // The part stands at x = 0, so the marker's world x is the length itself.
  const float length = end->Position().x;
  AddCamera(harness.world, length);

  // Declared before the renderer so that it is destroyed after it: the software renderer draws
  // straight into this surface's pixels.
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> canvas(
      SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
  if (!canvas) throw std::runtime_error(std::string("no offscreen canvas: ") + SDL_GetError());
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer(
      SDL_CreateSoftwareRenderer(canvas.get()), SDL_DestroyRenderer);
  if (!renderer) throw std::runtime_error(std::string("no software renderer: ") + SDL_GetError());
  {
    // The inner block ends the drawing helpers before the renderer goes, since the TextRenderer
    // was built on it.
    cp::VectorRenderer draw;
    cp::TextRenderer text(renderer.get());
    draw.PrepareFor(renderer.get());
    const cp::Rgba sky = cp::Palette::SkyTop;
    SDL_SetRenderDrawColor(renderer.get(), sky.r, sky.g, sky.b, 255);
    SDL_RenderClear(renderer.get());
    cp::WorldView::Draw(draw, text, harness.world, &harness.platform.animation, 0);
    DrawOverlay(draw, text, part, length);
    draw.Flush(renderer.get());
  }
  // SDL may still hold batched draw commands; they have to reach the surface before its pixels are
  // saved.
  SDL_RenderFlush(renderer.get());
  Save(canvas.get(), file);
}

}  // namespace catpack
