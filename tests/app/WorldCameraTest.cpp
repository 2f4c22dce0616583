/*
 * Checks the mapping between world units and screen pixels in both directions, for the default
 * camera and for one moved off centre. Each row is used twice: its world point must land on its
 * screen point, and the screen point must lead back.
 */
#include "app/WorldCamera.h"
#include "gtest/gtest.h"

namespace cp {
namespace {

TEST(WorldCamera, MapsTheGameWorldOntoTheReferenceScreen) {
  struct Case {
    Vec2 world, screen;
  } const cases[] = {
      {{0, 0}, {960, 540}},          // centre
      {{0, 10.5f}, {960, 0}},        // top edge, y up becomes y down
      {{0, -10.5f}, {960, 1080}},    // bottom edge
      {{-18.6667f, 0}, {0, 540}},    // left edge of 16:9
      {{18.6667f, 0}, {1920, 540}},  // right edge
      {{-8, -4}, {960 - 8 * 1080 / 21.0f, 540 + 4 * 1080 / 21.0f}},
  };
  WorldCamera camera;
  for (const auto& c : cases) {
    Vec2 s = camera.WorldToScreen(c.world);
    // The pixel tolerance leaves room for the rounded 18.6667, which maps to about 960.002 pixels
    // from the centre.
    EXPECT_NEAR(s.x, c.screen.x, 0.05) << c.world.x << "," << c.world.y;
    EXPECT_NEAR(s.y, c.screen.y, 0.05) << c.world.x << "," << c.world.y;
    Vec2 w = camera.ScreenToWorld(c.screen);
    EXPECT_NEAR(w.x, c.world.x, 1e-3);
    EXPECT_NEAR(w.y, c.world.y, 1e-3);
  }
  EXPECT_NEAR(camera.HalfWidth(), 18.667, 1e-3);
  EXPECT_NEAR(camera.PixelsPerUnit(), 1080 / 21.0, 1e-4);
}

TEST(WorldCamera, OffCentreCameraShiftsTheView) {
  WorldCamera camera({5, 2});
  Vec2 s = camera.WorldToScreen({5, 2});
  EXPECT_NEAR(s.x, 960, 1e-3);
  EXPECT_NEAR(s.y, 540, 1e-3);
  Vec2 w = camera.ScreenToWorld({0, 0});
  EXPECT_NEAR(w.x, 5 - camera.HalfWidth(), 1e-3);
  // Screen y 0 is the top, so the half height is added: 2 + 10.5 = 12.5.
  EXPECT_NEAR(w.y, 2 + 10.5, 1e-3);
}

}  // namespace
}  // namespace cp
