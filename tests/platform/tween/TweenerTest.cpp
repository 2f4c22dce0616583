/*
 * Drives a Tweener by hand against in-memory targets, with each Update call standing for the
 * passage of that many seconds. A request reads the start value from the target, updates write the
 * eased value back, and the last one lands on the goal and runs the callback. The tests fix the
 * rules around that path: which requests replace or join a running tween, what stops one early,
 * and how a duration follows from a speed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/tween/Tweener.h"

namespace cp {
namespace {

// A stand-in scene object: scale and world position, a key and an alive flag.
struct FakeTarget : TweenTarget {
  explicit FakeTarget(std::uint64_t key) : key(key) {}
  std::uint64_t Key() const override { return key; }
  bool IsAlive() const override { return alive; }
  Vec3 GetScale() const override { return scale; }
  void SetScale(Vec3 s) override { scale = s; }
  Vec3 GetPosition() const override { return position; }
  void SetPosition(Vec3 p) override { position = p; }

  std::uint64_t key;
  // Cleared by a test to play a destroyed object; the shared pointer itself stays valid.
  bool alive = true;
  Vec3 scale{1, 1, 1};
  Vec3 position;
};

void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Time is summed in float, so the small margin keeps a slight rounding error from adding one more
// step. Use it where the end lies well past the tween, not where the exact number of steps
// matters.
void Advance(Tweener& tweener, float seconds, float step = 0.01f) {
  for (float t = 0; t < seconds - 1e-6f; t += step) tweener.Update(step);
}

TEST(Tweener, SpeedGivesDurationOfDistanceOverSpeed) {
  Tweener tweener;
  auto popup = std::make_shared<FakeTarget>(1);
  // z is 1 at both ends, so only x and y count towards the distance: sqrt(6.25 + 5.29) is about
  // 3.4, and at speed 3 that takes 1.13 s.
  popup->scale = {0, 0, 1};
  int completions = 0;
  tweener.ScaleTo(popup, {2.5f, 2.3f, 1}, TweenTiming::Speed(3), Ease::Linear, [&] { ++completions; });
  const float duration = std::sqrt(2.5f * 2.5f + 2.3f * 2.3f) / 3;  // about 1.13 s

  tweener.Update(duration / 2);
  ExpectNear(popup->scale, {1.25f, 1.15f, 1});
  // Stops 0.01 s short of the end; the next update overshoots it by the same amount, and the value
  // must still be exactly the goal.
  tweener.Update(duration / 2 - 0.01f);
  EXPECT_LT(popup->scale.x, 2.5f);
  EXPECT_EQ(completions, 0);
  tweener.Update(0.02f);
  EXPECT_EQ(popup->scale, Vec3(2.5f, 2.3f, 1));
  EXPECT_EQ(completions, 1);
  tweener.Update(1);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(tweener.RunningCount(), 0u);
}

TEST(Tweener, AxisMoveDefaultsToOneSecondAndLeavesOtherAxes) {
  Tweener tweener;
  auto cat = std::make_shared<FakeTarget>(1);
  cat->position = {-8, -4, 0};
  tweener.MoveAxisTo(cat, Tweener::Axes::Y, 1, TweenTiming::Default(), Ease::InOutExpo);

  tweener.Update(0.5f);
  cat->position.x = -7;  // something else moves x meanwhile
  // InOutExpo is 0.5 at half time, so y is midway between -4 and 1.
  EXPECT_NEAR(cat->position.y, -1.5f, 1e-4f);
  tweener.Update(0.49f);
  EXPECT_LT(cat->position.y, 1);
  tweener.Update(0.01f);
  // x keeps the -7 set during the tween, so an axis move may write only its own axis over the
  // current position, not a vector remembered from the start.
  EXPECT_EQ(cat->position, Vec3(-7, 1, 0));
}

TEST(Tweener, IdenticalRequestIsDroppedAndRunningTweenCarriesOn) {
  Tweener tweener;
  auto popup = std::make_shared<FakeTarget>(1);
  int completions = 0;
  // Each call makes a new callback object, so the callback cannot take part in deciding whether
  // two requests are identical.
  const auto slideIn = [&] {
    return tweener.MoveTo(popup, {10, 0, 0}, TweenTiming::Default(), Ease::InOutSine, [&] { ++completions; });
  };
  const Tweener::Id first = slideIn();
  tweener.Update(0.5f);
  // Requested again every frame, as a caller polling each frame would.
  for (int frame = 0; frame < 49; ++frame) {
    // If a repeat restarted the tween, each frame would begin the slow ease-in again and the popup
    // would not arrive on time.
    EXPECT_EQ(slideIn(), first);
    tweener.Update(0.01f);
  }
  EXPECT_LT(popup->position.x, 10);
  EXPECT_EQ(slideIn(), first);
  // The clock stands near 0.99 s; 0.011 instead of 0.01 leaves room for the rounding of 49 small
  // additions.
  tweener.Update(0.011f);
  EXPECT_EQ(popup->position.x, 10);
  EXPECT_EQ(completions, 1);
}

TEST(Tweener, DifferingRequestReplacesFromCurrentValue) {
  struct Case {
    const char* what;
    Vec3 to;
    TweenTiming timing;
    Ease ease;
  };
  // Each case changes one thing from the first request, which is {2, 2, 1}, Speed(1), Linear. The
  // timing mode case keeps the number 1 and changes only its meaning.
  const Case cases[] = {
      {"target", {0, 0, 1}, TweenTiming::Speed(1), Ease::Linear},
      {"speed", {2, 2, 1}, TweenTiming::Speed(2), Ease::Linear},
      {"timing mode", {2, 2, 1}, TweenTiming::Seconds(1), Ease::Linear},
      {"easing", {2, 2, 1}, TweenTiming::Speed(1), Ease::InOutSine},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Tweener tweener;
    auto box = std::make_shared<FakeTarget>(7);
    bool firstCompleted = false;
    const Tweener::Id first =
        tweener.ScaleTo(box, {2, 2, 1}, TweenTiming::Speed(1), Ease::Linear, [&] { firstCompleted = true; });
    tweener.Update(0.5f);
    const Vec3 midway = box->scale;
    // Another adapter of the same object: the key, not the adapter, identifies the target.
    auto sameBox = std::make_shared<FakeTarget>(7);
    // Each adapter holds its own scale, so the midway value is copied for the new tween to start
    // from.
    sameBox->scale = midway;
    const Tweener::Id second = tweener.ScaleTo(sameBox, c.to, c.timing, c.ease);
    EXPECT_NE(second, first);
    EXPECT_FALSE(tweener.IsRunning(first));
    // Longer than the slowest case, the way back to zero, which takes about 1.9 s.
    tweener.Update(5);
    EXPECT_EQ(box->scale, midway);  // the replaced tween writes no more
    EXPECT_EQ(sameBox->scale, c.to);
    EXPECT_FALSE(firstCompleted);
  }
}

TEST(Tweener, ZeroDeltaFreezesEverything) {
  Tweener tweener;
  auto popup = std::make_shared<FakeTarget>(1);
  tweener.MoveTo(popup, {10, 0, 0});
  tweener.Update(0.25f);
  const Vec3 frozen = popup->position;
  for (int frame = 0; frame < 100; ++frame) tweener.Update(0);
  EXPECT_EQ(popup->position, frozen);
  tweener.Update(0.75f);
  EXPECT_EQ(popup->position, Vec3(10, 0, 0));
}

TEST(Tweener, ScaleAndMoveRunSideBySide) {
  Tweener tweener;
  auto coin = std::make_shared<FakeTarget>(1);
  int completions = 0;
  tweener.ScaleTo(coin, {0.2f, 0.2f, 1}, TweenTiming::Speed(1), Ease::Linear, [&] { ++completions; });
  tweener.MoveTo(coin, {-16, 8, 0}, TweenTiming::Default(), Ease::InOutSine, [&] { ++completions; });
  EXPECT_EQ(tweener.RunningCount(), 2u);
  Advance(tweener, 1.2f);  // the scale lasts |(1,1)-(0.2,0.2)| / 1 ≈ 1.13 s
  EXPECT_EQ(coin->scale, Vec3(0.2f, 0.2f, 1));
  EXPECT_EQ(coin->position, Vec3(-16, 8, 0));
  EXPECT_EQ(completions, 2);
}

TEST(Tweener, GoneTargetIsDroppedWithoutCallback) {
  Tweener tweener;
  auto cat = std::make_shared<FakeTarget>(1);
  bool completed = false;
  tweener.ScaleTo(cat, {1.5f, 1.5f, 1}, TweenTiming::Speed(1), Ease::Linear, [&] { completed = true; });
  tweener.Update(0.1f);
  cat->alive = false;
  const Vec3 last = cat->scale;
  // The tween needed only about 0.7 s, so without the drop it would have finished here.
  tweener.Update(5);
  EXPECT_EQ(cat->scale, last);
  EXPECT_FALSE(completed);
  EXPECT_EQ(tweener.RunningCount(), 0u);
}

TEST(Tweener, RefusesSpeedThatIsNotPositive) {
  Tweener tweener;
  auto cat = std::make_shared<FakeTarget>(1);
  // Id 0 means that no tween was started.
  EXPECT_EQ(tweener.ScaleTo(cat, {2, 2, 1}, TweenTiming::Speed(0)), 0u);
  EXPECT_EQ(tweener.ScaleTo(cat, {2, 2, 1}, TweenTiming::Speed(-1)), 0u);
  EXPECT_EQ(tweener.RunningCount(), 0u);
}

TEST(Tweener, CallbackMayStartTheNextTween) {
  Tweener tweener;
  auto popup = std::make_shared<FakeTarget>(1);
  // The callback runs inside Update and asks for the same property of the same target, so the
  // finished tween must neither block the new one nor be disturbed by it.
  tweener.MoveTo(popup, {10, 0, 0}, TweenTiming::Seconds(0.5f), Ease::Linear, [&] {
    tweener.MoveTo(popup, {0, 0, 0}, TweenTiming::Seconds(0.5f));
  });
  tweener.Update(0.5f);
  // The new tween gets none of the update that started it, so the popup still stands at 10.
  EXPECT_EQ(popup->position, Vec3(10, 0, 0));
  tweener.Update(0.25f);
  ExpectNear(popup->position, {5, 0, 0});
}

}  // namespace
}  // namespace cp
