/*
 * Checks how a 1920x1080 canvas is scaled and centred in windows of other shapes, and that points
 * map between window and canvas in both directions, even for a window of no size.
 */
#include "app/Letterbox.h"
#include "gtest/gtest.h"

namespace cp {
namespace {

struct FitCase {
  Vec2 window;
  float scale;
  Vec2 offset;
};

TEST(Letterbox, FitsTheCanvasCentredWithBarsOnTheLongSides) {
  // The smaller of the two ratios sets the scale, and the space left is split evenly. For
  // 3840x2400 the ratios are 2 and about 2.22, so the scale is 2 and the bars are (2400 - 2160) /
  // 2 = 120 high.
  const FitCase cases[] = {
      {{1920, 1080}, 1, {0, 0}},        // exact
      {{1280, 720}, 2.0f / 3, {0, 0}},  // smaller 16:9
      {{2000, 1080}, 1, {40, 0}},       // too wide: bars left and right
      {{1920, 1200}, 1, {0, 60}},       // too tall: bars top and bottom
      {{3840, 2400}, 2, {0, 120}},
  };
  for (const auto& c : cases) {
    Letterbox box({1920, 1080}, c.window);
    EXPECT_FLOAT_EQ(box.Scale(), c.scale) << c.window.x << "x" << c.window.y;
    EXPECT_FLOAT_EQ(box.Offset().x, c.offset.x) << c.window.x << "x" << c.window.y;
    EXPECT_FLOAT_EQ(box.Offset().y, c.offset.y) << c.window.x << "x" << c.window.y;
  }
}

TEST(Letterbox, MapsBothWaysAndKnowsTheBars) {
  Letterbox box({1920, 1080}, {1000, 1000});  // scale 1000/1920, bars top and bottom
  Vec2 centre = box.ToWindow({960, 540});
  EXPECT_FLOAT_EQ(centre.x, 500);
  EXPECT_FLOAT_EQ(centre.y, 500);
  for (Vec2 p : {Vec2{0, 0}, Vec2{1920, 1080}, Vec2{123.5f, 987.25f}}) {
    Vec2 back = box.ToReference(box.ToWindow(p));
    EXPECT_NEAR(back.x, p.x, 1e-3);
    EXPECT_NEAR(back.y, p.y, 1e-3);
  }
  EXPECT_TRUE(box.OnCanvas({500, 500}));
  EXPECT_FALSE(box.OnCanvas({500, 10}));  // top bar
  // The canvas is 562.5 high in this window, so each bar is 218.75, and y 10 maps to about -401:
  // points on a bar are not clamped to the canvas.
  EXPECT_LT(box.ToReference({500, 10}).y, 0);
}

// A scale of 0 would put every point in one place and leave nothing to map back, so the round trip
// shows that the scale stays above 0.
TEST(Letterbox, ZeroSizedWindowStaysInvertible) {
  Letterbox box({1920, 1080}, {0, 0});
  Vec2 p = box.ToReference(box.ToWindow({100, 100}));
  EXPECT_NEAR(p.x, 100, 1e-3);
  EXPECT_NEAR(p.y, 100, 1e-3);
}

}  // namespace
}  // namespace cp
