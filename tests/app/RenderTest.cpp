#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/HeadlessSdl.h"
#include "app/IconArt.h"
#include "app/Palette.h"
#include "app/Screenshot.h"
#include "app/ScrollingStrip.h"
#include "app/TextRenderer.h"
#include "app/VectorRenderer.h"
#include "app/Window.h"
#include "gtest/gtest.h"

namespace cp {
namespace {

constexpr Rgba kRed = Rgb(0xFF0000), kGreen = Rgb(0x00FF00), kBlue = Rgb(0x0000FF), kBlack = Rgb(0x000000);

// A hidden software-rendered window: runs under SDL's dummy video driver, no display needed.
class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::UseHeadlessVideo();
    window = std::make_unique<Window>(
        WindowOptions{.width = 640, .height = 360, .hidden = true, .software = true});
    window->BeginFrame(kBlack);
  }
  std::vector<Rgba> Frame() {
    draw.Flush(window->Renderer());
    std::vector<Rgba> pixels;
    std::string error;
    EXPECT_TRUE(Screenshot::Capture(*window, pixels, &error)) << error;
    return pixels;
  }
  static Rgba At(const std::vector<Rgba>& pixels, Vec2 p) {
    return pixels[std::size_t(p.y) * Window::kReferenceWidth + std::size_t(p.x)];
  }

  std::unique_ptr<Window> window;
  VectorRenderer draw;
};

TEST_F(RenderTest, ShapesLandWhereTheCameraPutsThemInLayerOrder) {
  draw.SetSpace(Space::World);
  draw.Circle(2, {0, 0}, 2, kRed);                   // world centre, radius 2
  draw.RoundedRect(1, {-18, -10, 6, 4}, 1, kGreen);  // bottom-left corner area
  draw.SetSpace(Space::Screen);
  draw.FillRect(5, {1700, 100, 100, 100}, kBlue);  // called first, on top
  draw.FillRect(4, {1650, 50, 200, 200}, kGreen);
  draw.Line(0, {0, 1070}, {1920, 1070}, 6, kBlue);
  auto pixels = Frame();

  const WorldCamera& camera = draw.Camera();
  EXPECT_EQ(At(pixels, {960, 540}), kRed);
  EXPECT_EQ(At(pixels, camera.WorldToScreen({1.9f, 0})), kRed);
  EXPECT_EQ(At(pixels, camera.WorldToScreen({2.2f, 0})), kBlack);
  EXPECT_EQ(At(pixels, camera.WorldToScreen({-15, -8})), kGreen);
  EXPECT_EQ(At(pixels, camera.WorldToScreen({-17.95f, -9.95f})), kBlack);  // the rounded corner is cut
  EXPECT_EQ(At(pixels, {1750, 150}), kBlue);
  EXPECT_EQ(At(pixels, {1660, 60}), kGreen);
  EXPECT_EQ(At(pixels, {500, 1070}), kBlue);
  EXPECT_EQ(At(pixels, {500, 1060}), kBlack);
}

TEST_F(RenderTest, ImagesStayUprightInWorldSpace) {
  // Two rows: red on top, blue below.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1, 2, 32, SDL_PIXELFORMAT_RGBA32);
  auto* texels = static_cast<Rgba*>(surface->pixels);
  texels[0] = kRed;
  texels[surface->pitch / int(sizeof(Rgba))] = kBlue;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(window->Renderer(), surface);
  SDL_FreeSurface(surface);

  draw.SetSpace(Space::World);
  draw.Image(0, texture, {-1, -1, 2, 2});
  draw.SetSpace(Space::Screen);
  draw.Image(0, texture, {100, 100, 100, 100});
  auto pixels = Frame();
  const WorldCamera& camera = draw.Camera();
  EXPECT_EQ(At(pixels, camera.WorldToScreen({0, 0.8f})), kRed);
  EXPECT_EQ(At(pixels, camera.WorldToScreen({0, -0.8f})), kBlue);
  EXPECT_EQ(At(pixels, {150, 110}), kRed);
  EXPECT_EQ(At(pixels, {150, 190}), kBlue);
  SDL_DestroyTexture(texture);
}

TEST_F(RenderTest, TextWithChineseGlyphsIsDrawnAndSavedAsPng) {
  TextRenderer text(window->Renderer());
  EXPECT_TRUE(text.HasGlyph(0x732B));  // 猫
  text.Draw(draw, 0, "猫咪 Catpack 123", 96, Palette::TextLight, {960, 540});
  auto pixels = Frame();
  Vec2 size = text.Measure("猫咪 Catpack 123", 96);
  ASSERT_GT(size.x, 400);
  int lit = 0, outside = 0;
  for (int y = 0; y < Window::kReferenceHeight; ++y)
    for (int x = 0; x < Window::kReferenceWidth; ++x) {
      bool inBox = std::abs(x - 960) <= size.x / 2 + 1 && std::abs(y - 540) <= size.y / 2 + 1;
      bool white = At(pixels, {float(x), float(y)}).r > 200;
      lit += inBox && white;
      outside += !inBox && white;
    }
  EXPECT_GT(lit, 2000);
  EXPECT_EQ(outside, 0);

  auto file = test::TempFile(".png");
  std::string error;
  ASSERT_TRUE(Screenshot::SavePng(*window, file, &error)) << error;
  SDL_Surface* loaded = IMG_Load(file.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  EXPECT_EQ(rgba->w, Window::kReferenceWidth);
  EXPECT_EQ(rgba->h, Window::kReferenceHeight);
  auto* saved = static_cast<const Rgba*>(rgba->pixels);
  int differing = 0;
  for (int y = 0; y < rgba->h; ++y)
    for (int x = 0; x < rgba->w; ++x)
      differing += !(saved[y * rgba->pitch / 4 + x] == At(pixels, {float(x), float(y)}));
  EXPECT_EQ(differing, 0);
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(loaded);
  std::filesystem::remove(file);
}

TEST_F(RenderTest, TextCacheKeepsWhatIsDrawnAndDropsTheRest) {
  TextRenderer text(window->Renderer());
  for (int frame = 0; frame < 3 * TextRenderer::kKeepFrames; ++frame) {
    text.Get("Best", 48, Palette::TextDark);                 // drawn every frame
    text.Get(std::to_string(frame), 48, Palette::TextDark);  // a counter that changes every frame
    text.EndFrame();
  }
  EXPECT_LE(text.CachedCount(), std::size_t(TextRenderer::kKeepFrames + 2));
  const TextTexture& best = text.Get("Best", 48, Palette::TextDark);
  EXPECT_NE(best.texture, nullptr);
  EXPECT_NE(text.Get("Best", 48, Palette::Accent).texture, best.texture);  // colour is part of the key
  EXPECT_EQ(text.Get("", 48, Palette::TextDark).texture, nullptr);
}

TEST_F(RenderTest, MissingFontIsReportedClearly) {
  setenv("CATPACK_FONT", "/nonexistent/font.ttf", 1);
  try {
    TextRenderer::FindFont();
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("/nonexistent/font.ttf"), std::string::npos) << e.what();
  }
  unsetenv("CATPACK_FONT");
  EXPECT_THROW(TextRenderer(window->Renderer(), "/nonexistent/font.ttf"), std::runtime_error);
}

TEST_F(RenderTest, TranslucentShapesBlendEachPixelOnce) {
  // A translucent rounded rect and gradient are drawn in parts (rects, corner pies, bands): where parts
  // meet no pixel may be blended twice or missed.
  const Rgba half{255, 0, 0, 128};
  draw.RoundedRect(0, {100, 100, 400, 300}, 40, half);
  draw.SetSpace(Space::World);
  draw.VerticalGradient(0, {0, 0, 10, 5}, kBlue, kGreen);  // world space: y up, blue at the bottom
  auto pixels = Frame();
  Rgba inside = At(pixels, {300, 250});
  EXPECT_NEAR(inside.r, 128, 2);
  EXPECT_EQ(inside.g, 0);
  for (int x = 100; x < 500; x += 3) EXPECT_EQ(At(pixels, {float(x), 250}), inside) << "x " << x;
  for (int y = 100; y < 400; y += 3) EXPECT_EQ(At(pixels, {300, float(y)}), inside) << "y " << y;
  // The corner pies blend through another path of the renderer: one level of rounding apart at most.
  auto once = [&](Vec2 p) { return std::abs(At(pixels, p).r - inside.r) <= 2 && At(pixels, p).g == 0; };
  EXPECT_TRUE(once({115, 115}));              // inside the corner's arc
  EXPECT_EQ(At(pixels, {101, 101}), kBlack);  // cut by it
  EXPECT_TRUE(once({139.5f, 105}));           // where a corner pie meets the middle rect
  for (int y = 100; y < 140; ++y) EXPECT_TRUE(once({140, float(y)})) << "seam at y " << y;
  const WorldCamera& camera = draw.Camera();
  Rgba low = At(pixels, camera.WorldToScreen({5, 0.05f})),
       high = At(pixels, camera.WorldToScreen({5, 4.95f}));
  EXPECT_GT(low.b, 240);
  EXPECT_GT(high.g, 240);
  Rgba middle = At(pixels, camera.WorldToScreen({5, 2.5f}));
  EXPECT_NEAR(middle.g, 128, 8);
  EXPECT_NEAR(middle.b, 128, 8);
}

TEST_F(RenderTest, ScrollingStripPaintsTilesOnceAndPlacesThemByShift) {
  // Band x below 300 red, above blue.
  ScrollingStrip strip(500, 100, true, kBlack, [](VectorRenderer& paint, float left, float right) {
    if (left < 300) paint.FillRect(0, {left, 500, std::min(right, 300.0f) - left, 100}, kRed);
    paint.FillRect(0, {std::max(left, 300.0f), 500, right, 100}, kBlue);
  });
  strip.Draw(window->Renderer(), draw, 0, 0);
  long first = strip.PaintCount();
  EXPECT_EQ(first, (Window::kReferenceWidth + ScrollingStrip::kTileWidth - 1) / ScrollingStrip::kTileWidth);
  strip.Draw(window->Renderer(), draw, 0, 10);  // nothing new comes in
  EXPECT_EQ(strip.PaintCount(), first);
  strip.Draw(window->Renderer(), draw, 0, 130);  // one tile comes in at the right
  EXPECT_EQ(strip.PaintCount(), first + 1);
  draw.Clear();
  strip.Draw(window->Renderer(), draw, 0, 130);
  auto pixels = Frame();
  EXPECT_EQ(At(pixels, {100, 550}), kRed);   // band x 230
  EXPECT_EQ(At(pixels, {200, 550}), kBlue);  // band x 330
  EXPECT_EQ(At(pixels, {1915, 550}), kBlue);
  EXPECT_EQ(At(pixels, {100, 450}), kBlack);  // above the band
}

TEST_F(RenderTest, SwitchIconsAreLightOnADarkScreenAndTheirOffFormsDiffer) {
  TextRenderer text(window->Renderer());
  const char* names[] = {"sound", "music", "vibration"};
  for (int i = 0; i < 3; ++i) {
    std::string name = names[i];
    IconArt::Draw(draw, text, 0, name, {float(100 + 300 * i), 100, 200, 200}, {255, 255, 255, 255});
    IconArt::Draw(draw, text, 0, name + "_off", {float(100 + 300 * i), 500, 200, 200}, {255, 255, 255, 255});
  }
  auto pixels = Frame();
  auto light = [&](float x0, float y0) {
    int n = 0;
    for (float y = y0; y < y0 + 200; y += 2)
      for (float x = x0; x < x0 + 200; x += 2) n += At(pixels, {x, y}).g > 200;
    return n;
  };
  auto struck = [&](float x0, float y0) {
    int n = 0;
    for (float y = y0; y < y0 + 200; y += 2)
      for (float x = x0; x < x0 + 200; x += 2) n += At(pixels, {x, y}) == Palette::Warning;
    return n;
  };
  for (int i = 0; i < 3; ++i) {
    float x = float(100 + 300 * i);
    EXPECT_GT(light(x, 100), 3000) << names[i];  // most of the 100x100 samples: a light button
    EXPECT_EQ(struck(x, 100), 0) << names[i];
    EXPECT_GT(struck(x, 500), 100) << names[i] << " off";
    EXPECT_LT(light(x, 500), light(x, 100)) << names[i] << " off is greyed";
  }
}

TEST_F(RenderTest, WindowAndTouchPositionsMapToReferencePixels) {
  SDL_SetWindowSize(window->Handle(), 1000, 1000);
  Vec2 centre = window->WindowToReference({500, 500});
  EXPECT_NEAR(centre.x, 960, 0.01);
  EXPECT_NEAR(centre.y, 540, 0.01);
  Vec2 touch = window->TouchToReference(1, 0.5f);
  EXPECT_NEAR(touch.x, 1920, 0.01);
  EXPECT_NEAR(touch.y, 540, 0.01);
  Vec2 corner = window->ReferenceToWindow({0, 0});
  EXPECT_NEAR(corner.y, (1000 - 1080 * 1000 / 1920.0) / 2, 0.01);
  window->Present();  // letterboxed copy into a square window must work too
}

TEST_F(RenderTest, OnlyAnOpaqueRectOverAllOfTheTargetCoversIt) {
  struct Case {
    DrawRect rect;
    Rgba color;
    bool covers;
  };
  const Case cases[] = {
      {{0, 0, 1920, 1080}, kRed, true},
      {{-500, -200, 3000, 1500}, kRed, true},
      {{0, 0, 1920, 1079}, kRed, false},
      {{1, 0, 1919, 1080}, kRed, false},
      {{0, 0, 1920, 1080}, Rgba{255, 0, 0, 254}, false},
  };
  for (const Case& c : cases) {
    draw.FillRect(0, c.rect, c.color);
    EXPECT_EQ(draw.Covers(window->Renderer()), c.covers) << c.rect.x << ", " << c.rect.w << "x" << c.rect.h;
    draw.Clear();
  }
  // What lies above the covering rect is still drawn; what lies below it is not seen.
  draw.FillRect(5, {100, 100, 50, 50}, kGreen);
  draw.FillRect(1, {0, 0, 1920, 1080}, kRed);
  draw.FillRect(0, {300, 300, 50, 50}, kBlue);
  auto pixels = Frame();
  EXPECT_EQ(At(pixels, {120, 120}), kGreen);
  EXPECT_EQ(At(pixels, {320, 320}), kRed);
}

// A scene with some of everything: world and screen shapes, a gradient, a rounded rect, text, a strip of
// tiles at a shift, all over a blue sky.
void DrawScene(VectorRenderer& draw, TextRenderer& text, ScrollingStrip& strip, SDL_Renderer* renderer) {
  draw.SetSpace(Space::Screen);
  draw.FillRect(0, {0, 0, 1920, 1080}, kBlue);
  strip.Draw(renderer, draw, 1, 130);
  draw.SetSpace(Space::World);
  draw.Circle(2, {0, 0}, 2, kRed);
  draw.RoundedRect(2, {-18, -10, 6, 4}, 1, kGreen);
  draw.SetSpace(Space::Screen);
  draw.VerticalGradient(2, {100, 100, 300, 200}, kRed, kGreen);
  draw.RoundedRect(3, {1500, 600, 300, 200}, 40, Rgba{255, 255, 255, 128});
  text.Draw(draw, 3, "Catpack 123", 96, Palette::TextLight, {960, 900});
}

struct Shot {
  std::vector<Rgba> pixels;
  int width = 0, height = 0;
  Rgba At(int x, int y) const { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
};

// The same scene drawn straight into the window (fitted to its size) as on the canvas: each window pixel
// shows what the canvas has under its centre, but on the shapes' edges.
TEST_F(RenderTest, FittedFrameShowsWhatTheCanvasShows) {
  TextRenderer text(window->Renderer());
  ScrollingStrip strip(500, 100, false, kBlack, [](VectorRenderer& paint, float left, float right) {
    for (float x = std::floor(left / 40) * 40; x < right; x += 40) paint.FillRect(0, {x, 520, 20, 60}, kRed);
  });
  auto shoot = [&](Window::FrameOn on) {
    window->BeginFrame(kBlack, on);
    draw.SetFit(window->FrameFit());
    DrawScene(draw, text, strip, window->Renderer());
    draw.Flush(window->Renderer());
    Shot shot;
    std::string error;
    EXPECT_TRUE(Screenshot::Capture(*window, shot.pixels, &error, &shot.width, &shot.height)) << error;
    return shot;
  };
  const Shot canvas = shoot(Window::FrameOn::Canvas);
  const Shot fitted = shoot(Window::FrameOn::Window);
  ASSERT_EQ(canvas.width, Window::kReferenceWidth);
  ASSERT_EQ(fitted.width, 640);
  ASSERT_EQ(fitted.height, 360);
  int differing = 0;
  for (int y = 0; y < fitted.height; ++y)
    for (int x = 0; x < fitted.width; ++x) {
      Rgba p = fitted.At(x, y), q = canvas.At(3 * x + 1, 3 * y + 1);
      differing += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 60;
    }
  EXPECT_LT(differing, fitted.width * fitted.height / 100);
  // The strip's tiles meet without a seam: its red bars keep their 20 of every 40 reference pixels (left
  // of the red circle, across the first tile's edge).
  int red = 0;
  for (int x = 0; x < 300; ++x) red += fitted.At(x, 183) == kRed;
  EXPECT_NEAR(red, 150, 8);
}

// A window wider than the game shows black bars at the sides, however far the shapes reach.
TEST_F(RenderTest, FittedFrameKeepsOutOfTheBars) {
  SDL_SetWindowSize(window->Handle(), 800, 360);
  window->BeginFrame(kBlack, Window::FrameOn::Window);
  draw.SetFit(window->FrameFit());
  draw.FillRect(0, {-1000, -1000, 4000, 3000}, kRed);
  draw.Flush(window->Renderer());
  window->Compose();
  Shot shot;
  std::string error;
  ASSERT_TRUE(Screenshot::Capture(*window, shot.pixels, &error, &shot.width, &shot.height)) << error;
  ASSERT_EQ(shot.width, 800);
  for (int y : {0, 180, 359}) {
    EXPECT_EQ(shot.At(40, y), kBlack) << y;
    EXPECT_EQ(shot.At(400, y), kRed) << y;
    EXPECT_EQ(shot.At(760, y), kBlack) << y;
  }
}

// Bands of a gradient and tiles laid edge to edge at fractional places leave no pixel row unpainted.
TEST_F(RenderTest, AbuttingRectsAtFractionalPlacesLeaveNoGap) {
  draw.SetSpace(Space::Screen);
  draw.VerticalGradient(0, {0, 0, 1920, 1080}, kRed, kBlue);
  for (float x = 0.3f; x < 1900; x += 7.7f) draw.FillRect(1, {x, 900, 7.7f, 100}, kGreen);
  auto pixels = Frame();
  for (int y = 0; y < 1080; ++y) ASSERT_NE(At(pixels, {5, float(y)}), kBlack) << "row " << y;
  for (int x = 1; x < 1890; ++x) ASSERT_EQ(At(pixels, {float(x), 950}), kGreen) << "column " << x;
}

}  // namespace
}  // namespace cp
