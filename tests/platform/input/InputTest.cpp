/*
 * Checks how touch and key events that arrive between frames become the state a frame sees. Events
 * are queued by calls such as TouchDown, and BeginFrame moves each touch on by at most one phase,
 * so a quick tap is spread over several frames instead of being lost. The last test runs the same
 * path from a timed script that the world drives as a system.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"

namespace cp {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The first touch's phase in each of `frames` frames; -1 when there is no touch.
std::vector<int> PhasesOver(Input& input, int frames) {
  std::vector<int> phases;
  for (int i = 0; i < frames; ++i) {
    input.BeginFrame();
    phases.push_back(input.TouchCount() ? int(input.GetTouch(0).phase) : -1);
  }
  return phases;
}

constexpr int kBegan = int(TouchPhase::Began), kMoved = int(TouchPhase::Moved),
              kEnded = int(TouchPhase::Ended), kNone = -1;

TEST(InputTest, TouchThatBeginsAndEndsBetweenTwoFramesIsBeganThenEnded) {
  Input input;
  input.TouchDown(0, {100, 200});
  input.TouchUp(0, {110, 210});
  EXPECT_EQ(PhasesOver(input, 3), (std::vector<int>{kBegan, kEnded, kNone}));
}

TEST(InputTest, FingerThatLiftsAndLandsAgainInOneFrameShowsEveryPhase) {
  Input input;
  input.TouchDown(0, {1, 1});
  input.BeginFrame();
  input.TouchUp(0, {1, 1});
  input.TouchDown(0, {50, 60});
  input.TouchUp(0, {50, 60});
  // The first Began was used up by the BeginFrame above. The lift and the whole second tap arrived
  // together, yet each phase gets a frame of its own: three frames, then none.
  EXPECT_EQ(PhasesOver(input, 4), (std::vector<int>{kEnded, kBegan, kEnded, kNone}));
}

TEST(InputTest, HoldGoesThroughItsPhasesInOrderAndKeepsThePosition) {
  Input input;
  input.TouchDown(7, {10, 10});
  input.BeginFrame();
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(input.GetTouch(0).id, 7);

  struct Step {
    bool move;
    Vec2 to;
    TouchPhase expected;
  };
  const Step steps[] = {{false, {}, TouchPhase::Stationary},
                        {true, {30, 10}, TouchPhase::Moved},
                        {true, {30, 10}, TouchPhase::Stationary},  // a move that goes nowhere
                        {true, {40, 90}, TouchPhase::Moved},
                        {false, {}, TouchPhase::Stationary}};
  for (const Step& step : steps) {
    // Without a move the finger is still held, so the frame must report Stationary and not repeat
    // the last phase.
    if (step.move) input.TouchMove(7, step.to);
    input.BeginFrame();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, step.expected);
  }
  EXPECT_EQ(input.GetTouch(0).position, (Vec2{40, 90}));
  // The lift carries its own position, which replaces the last moved one of (40, 90).
  input.TouchUp(7, {45, 95});
  input.BeginFrame();
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(input.GetTouch(0).position, (Vec2{45, 95}));
  input.BeginFrame();
  EXPECT_EQ(input.TouchCount(), 0);
}

TEST(InputTest, FirstTouchIsTheOldestAndASecondFingerDoesNotDisplaceIt) {
  Input input;
  input.TouchDown(1, {5, 5});
  input.BeginFrame();
  input.TouchDown(2, {900, 900});
  input.BeginFrame();
  ASSERT_EQ(input.TouchCount(), 2);
  // Index 0 stays with the finger that landed first, so code that reads only GetTouch(0) keeps
  // following it.
  EXPECT_EQ(input.GetTouch(0).id, 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Began);
}

TEST(InputTest, KeyIsDownOnlyInTheFrameItWentDown) {
  Input input;
  input.KeyPressed(Key::Space);
  input.BeginFrame();
  EXPECT_TRUE(input.KeyDown(Key::Space));
  EXPECT_FALSE(input.KeyDown(Key::Escape));
  input.BeginFrame();
  EXPECT_FALSE(input.KeyDown(Key::Space));
}

TEST(InputTest, ScriptedEventsApplyInTheFrameTheirTimeIsReached) {
  World world;
  Input input;
  ScriptedInput script(input);
  // The world's frames now drive the input, so this test makes no BeginFrame call of its own.
  world.AddSystem(script);
  script.Tap(Screen::Centre(), 2 * kFrame);  // frame 2
  script.Press(Key::Space, 4 * kFrame);
  script.Down({300, 400}, 5 * kFrame);
  script.Move({320, 400}, 6 * kFrame);
  script.Up({320, 400}, 7 * kFrame);

  std::vector<int> phases;
  std::vector<long> spaceFrames;
  for (int i = 0; i < 9; ++i) {
    world.Frame(kFrame);
    phases.push_back(input.TouchCount() ? int(input.GetTouch(0).phase) : kNone);
    if (input.KeyDown(Key::Space)) spaceFrames.push_back(world.clock.frame);
  }
  // Entry i belongs to frame i + 1. The tap begins in frame 2 and ends in frame 3, although both
  // its events were scripted by one call; the drag takes frames 5, 6 and 7.
  EXPECT_EQ(phases, (std::vector<int>{kNone, kBegan, kEnded, kNone, kBegan, kMoved, kEnded, kNone, kNone}));
  EXPECT_EQ(spaceFrames, (std::vector<long>{4}));
  EXPECT_TRUE(script.Idle());
}

}  // namespace
}  // namespace cp
