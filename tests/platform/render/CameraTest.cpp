/*
 * Checks how a camera maps world points to screen pixels and back, and when a renderer counts as
 * visible. Each test starts with a fresh world holding one camera object, adds drawn objects where
 * it needs them, and compares results with numbers worked out by hand. Objects are moved, scaled
 * or switched off between checks, and the next query has to follow at once, with no update step in
 * between.
 */
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

namespace cp {
namespace {

class CameraTest : public ::testing::Test {
 protected:
  World world;
  // The initialiser uses world, so world has to stay declared above it: members are built in
  // declaration order.
  Camera& camera = world.NewObject("Main Camera").Add<Camera>();

  Renderer& RendererAt(Vec3 position, Vec2 size = {1, 1}) {
    Object& object = world.NewObject("Drawn");
    object.SetLocalPosition(position);
    Renderer& renderer = object.Add<Renderer>();
    renderer.size = size;
    return renderer;
  }
  // The on-screen test a hazard makes before it starts its sound: strict at every edge.
  bool OnScreen(const Renderer& renderer) {
    const Vec2 screen = camera.WorldToScreen(renderer.GetObject().Position());
    return screen.x > 0 && screen.y > 0 && screen.x < camera.PixelWidth() &&
           screen.y < camera.PixelHeight() && renderer.IsVisible();
  }
};

TEST_F(CameraTest, MapsTheWorldViewOntoTheReferenceScreenWithYDown) {
  // The view is 10.5 world units high on each side of its centre, and a 16:9 screen makes the half
  // width 10.5 * 16 / 9 = 18.67.
  const float halfWidth = 10.5f * 16 / 9;
  EXPECT_FLOAT_EQ(camera.HalfWidth(), halfWidth);
  struct Case {
    Vec3 world;
    Vec2 screen;
  };
  // In the last case (-8, -4) lands at x = 960 - 411.4 = 548.6 and y = 540 + 205.7 = 745.7: a
  // negative world y adds, because screen y grows downwards.
  const Case cases[] = {{{0, 0}, {960, 540}},
                        {{-halfWidth, 10.5f}, {0, 0}},
                        {{halfWidth, -10.5f}, {1920, 1080}},
                        {{-8, -4}, {960 - 8 / halfWidth * 960, 540 + 4 / 10.5f * 540}}};
  for (const Case& c : cases) {
    const Vec2 screen = camera.WorldToScreen(c.world);
    EXPECT_NEAR(screen.x, c.screen.x, 1e-3) << c.world.x << "," << c.world.y;
    EXPECT_NEAR(screen.y, c.screen.y, 1e-3) << c.world.x << "," << c.world.y;
    const Vec3 back = camera.ScreenToWorld(screen);
    EXPECT_NEAR(back.x, c.world.x, 1e-4);
    EXPECT_NEAR(back.y, c.world.y, 1e-4);
  }
}

TEST_F(CameraTest, ViewFollowsTheCameraObject) {
  camera.GetObject().SetLocalPosition({5, 2});
  EXPECT_NEAR(camera.WorldToScreen({5, 2}).x, 960, 1e-3);
  const Rect view = camera.ViewBounds();
  EXPECT_NEAR(view.Centre().x, 5, 1e-5);
  // The camera's y of 2 plus the half height of 10.5.
  EXPECT_NEAR(view.max.y, 12.5f, 1e-5);
}

TEST_F(CameraTest, ObjectAtTheLeftScreenEdgeIsOffScreenAndOnePixelRightIsOn) {
  Renderer& atEdge = RendererAt(camera.ScreenToWorld({0, 540}));
  // One pixel is 37.33 / 1920, about 0.019 world units.
  Renderer& onePixelIn = RendererAt(camera.ScreenToWorld({1, 540}));
  EXPECT_EQ(camera.WorldToScreen(atEdge.GetObject().Position()).x, 0.0f);
  EXPECT_TRUE(atEdge.IsVisible()) << "half its box still overlaps the view";
  EXPECT_FALSE(OnScreen(atEdge));
  EXPECT_TRUE(OnScreen(onePixelIn));
}

TEST_F(CameraTest, RendererIsVisibleOnlyWhileItsBoundsOverlapTheViewAndItIsLive) {
  Renderer& renderer = RendererAt({20, 0}, {2, 2});  // spans x 19 to 21; the view ends near 18.67
  EXPECT_FALSE(renderer.IsVisible());
  renderer.GetObject().SetLocalScale({2, 1, 1});  // now spans x 18 to 22
  EXPECT_TRUE(renderer.IsVisible());
  const Rect bounds = renderer.WorldBounds();
  EXPECT_FLOAT_EQ(bounds.min.x, 18);
  EXPECT_FLOAT_EQ(bounds.max.x, 22);

  renderer.SetEnabled(false);
  EXPECT_FALSE(renderer.IsVisible());
  renderer.SetEnabled(true);
  camera.GetObject().SetActive(false);
  EXPECT_FALSE(renderer.IsVisible()) << "no camera, nothing is seen";
}

TEST_F(CameraTest, UnreadableColourFallsBackToWhite) {
  Object& object = world.BuildObject("Tinted");
  Renderer& good = object.Add<Renderer>();
  good.color = "#ff0000";
  Renderer& bad = object.Add<Renderer>();
  bad.color = "reddish";
  world.Adopt(object);
  EXPECT_EQ(good.GetColor(), (Color{1, 0, 0, 1}));
  EXPECT_EQ(bad.GetColor(), Color{});
}

}  // namespace
}  // namespace cp
