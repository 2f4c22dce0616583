/*
 * Runs tweens through a whole world instead of by hand: the fixture supplies the world, the Tweens
 * service and Frames, which steps the game loop. This brings in what a bare tweener does not see,
 * namely the time scale, parent transforms, components that ask each frame, and objects destroyed
 * in mid-tween. Frame counts stand for time at 60 frames a second, so 30 frames are half a second.
 */
#include "platform/anim/AnimGlueFixture.h"

namespace cp {
namespace {

void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(AnimGlueTest, ScaleToReachesItsTargetAndStandsStillAtTimeScaleZero) {
  Object& popup = world.NewObject("Popup");
  popup.SetLocalScale({0, 0, 1});
  int completed = 0;
  tweens.ScaleTo(popup, {2, 2, 1}, TweenTiming::Seconds(0.5f), Ease::Linear, [&] { ++completed; });

  // 15 of the 30 frames, so the scale is halfway from 0 to 2.
  Frames(15);
  ExpectNear(popup.LocalScale(), {1, 1, 1});
  world.clock.timeScale = 0;
  Frames(20);
  ExpectNear(popup.LocalScale(), {1, 1, 1});
  world.clock.timeScale = 1;
  // With the frozen frames not counted this makes 29, one short of the end.
  Frames(14);
  EXPECT_EQ(completed, 0);
  Frames(1);
  ExpectNear(popup.LocalScale(), {2, 2, 1});
  EXPECT_EQ(completed, 1);
  Frames(10);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(tweens.RunningCount(), 0u);
}

TEST_F(AnimGlueTest, MoveToWorksInWorldSpaceUnderAParent) {
  Object& parent = world.NewObject("Level");
  parent.SetLocalPosition({10, 0, 0});
  parent.SetLocalScale({2, 2, 1});
  Object& child = world.NewObject("Coin", &parent);
  tweens.MoveTo(child, {-5, 3, 0}, TweenTiming::Seconds(0.25f));
  Frames(8);
  EXPECT_GT(child.Position().x, -5);
  Frames(7);
  ExpectNear(child.Position(), {-5, 3, 0});
  // The parent's offset and scale are undone: (-5 - 10) / 2 = -7.5 and 3 / 2 = 1.5.
  ExpectNear(child.LocalPosition(), {-7.5f, 1.5f, 0});
}

// Asks for the same slide every frame, as a popup routine started each frame does.
struct Slider : Component {
  Vec3 target;
  int completions = 0;
  void OnFrame() override {
    GetWorld().Service<Tweens>().MoveTo(GetObject(), target, TweenTiming::Default(), Ease::InOutSine,
                                        [this] { ++completions; });
  }
};

TEST_F(AnimGlueTest, IdenticalMoveRequestedEveryFrameSlidesOnce) {
  Object& popup = world.BuildObject("Popup");
  popup.SetLocalPosition({-25, 1, 0});
  popup.Add<Slider>().target = {-12.5f, 1, 0};
  // Adopted last, so the start position and the target are in place before the first OnFrame can
  // ask for a move.
  world.Adopt(popup);

  Frames(30);  // requested in the frame step, advanced in the animation step of the same frame
  const float progress = Easing::Evaluate(Ease::InOutSine, 30 * kFrame);
  EXPECT_NEAR(popup.Position().x, -25 + 12.5f * progress, 1e-3f);
  // 61 frames in all, one more than the second needs, to allow for rounding. The component goes on
  // asking after arrival, so a much longer run could count further completions.
  Frames(31);
  ExpectNear(popup.Position(), {-12.5f, 1, 0});
  EXPECT_EQ(popup.Get<Slider>()->completions, 1);
}

TEST_F(AnimGlueTest, TweenOnDestroyedObjectIsDroppedWithoutItsCallback) {
  Object& doomed = world.NewObject("Cat");
  bool doomedCompleted = false;
  tweens.MoveTo(doomed, {0, 5, 0}, TweenTiming::Seconds(1), Ease::Linear, [&] { doomedCompleted = true; });
  tweens.ScaleTo(doomed, {1.5f, 1.5f, 1}, TweenTiming::Speed(1));
  Frames(1);
  world.Destroy(doomed);
  Frames(1);  // the destroy takes effect; the tweens are still listed until the next animation step

  // A new object may take the old one's memory; the same request on it is its own tween.
  Object& fresh = world.NewObject("Cat");
  bool freshCompleted = false;
  // If tweens were matched by address alone, this could pass for the old object's identical
  // request and be dropped, and its callback would not run.
  tweens.MoveTo(fresh, {0, 5, 0}, TweenTiming::Seconds(1), Ease::Linear, [&] { freshCompleted = true; });
  Frames(1);
  // Both tweens of the destroyed object are gone and only the new one is left.
  EXPECT_EQ(tweens.RunningCount(), 1u);
  Frames(60);
  EXPECT_FALSE(doomedCompleted);
  EXPECT_TRUE(freshCompleted);
  ExpectNear(fresh.Position(), {0, 5, 0});
}

TEST_F(AnimGlueTest, CancelAllStopsAnObjectsTweensWhereTheyStand) {
  Object& cat = world.NewObject("Cat");
  Object& other = world.NewObject("Other");
  tweens.MoveTo(cat, {6, 0, 0}, TweenTiming::Seconds(1));
  tweens.ScaleTo(cat, {3, 3, 1}, TweenTiming::Seconds(1));
  tweens.MoveTo(other, {6, 0, 0}, TweenTiming::Seconds(1));
  Frames(30);
  // Takes only the object, so it covers its move and its scale together and leaves the other
  // object's tween alone.
  tweens.CancelAll(cat);
  const Vec3 stopped = cat.Position();
  // 70 frames in all, enough for the other object to finish its 60.
  Frames(40);
  ExpectNear(cat.Position(), stopped);
  ExpectNear(other.Position(), {6, 0, 0});
}

}  // namespace
}  // namespace cp
