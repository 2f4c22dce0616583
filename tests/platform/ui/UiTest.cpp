/*
 * Exercises buttons, layout, sliders and animators in a running world. Scripted touches enter the
 * shared Input, the UI system then finds the topmost pressable button under them, and a press and
 * release on the same button calls its handler, here one that counts. Other tests skip the touches
 * and call the hit test, the click by name or the widgets directly. Frames moves everything on at
 * 60 steps a second.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/ui/Animator.h"
#include "platform/ui/AnimatorState.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Click.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiSystem.h"

namespace cp {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct ClickCounter : Component {
  int clicks = 0;
};

class UiTest : public ::testing::Test {
 protected:
  // The order of these members matters: the script is built on the input, and the world, declared
  // after the systems registered with it, is destroyed before them.
  Input input;
  ScriptedInput script{input};
  UiSystem ui;
  World world;
  Object* canvas = nullptr;

  void SetUp() override {
    world.Provide(input);
    world.Provide(ui);
    world.AddSystem(script);  // the input step first, then the buttons
    world.AddSystem(ui);
    canvas = &NewCanvas("Canvas", 0);
  }
  // A canvas with a higher order lies above one with a lower order, whichever was created first.
  Object& NewCanvas(const std::string& name, int order) {
    Object& object = world.NewObject(name);
    object.Add<Canvas>().sortingOrder = order;
    return object;
  }
  // A button centred on `centre` (screen pixels) that counts its clicks.
  Button& NewButton(const std::string& name, Vec2 centre, Object* parent = nullptr, Vec2 size = {200, 100}) {
    Object& object = world.NewObject(name, parent ? parent : canvas);
    auto& rect = object.Add<RectTransform>();
    // Both anchors sit at the parent's corner with the smallest x and y, so a position counts from
    // there. On the canvas that equals screen pixels; under another button it does not.
    rect.anchorMin = rect.anchorMax = {0, 0};
    rect.anchoredPosition = centre;
    rect.sizeDelta = size;
    auto& counter = object.Add<ClickCounter>();
    auto& button = object.Add<Button>();
    // The cast holds because the component passed back is the counter bound beside it, on the same
    // object.
    button.onClick = {&counter, [](Component& c) { ++static_cast<ClickCounter&>(c).clicks; }, "Count"};
    return button;
  }
  static int Clicks(const Button& button) { return button.Get<ClickCounter>()->clicks; }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Frame(kFrame);
  }
};

TEST_F(UiTest, PressAndReleaseInsideFiresOnceAndTheGameStillSeesTheTouch) {
  Button& button = NewButton("PlayButton", {960, 540});
  script.Down({950, 530}, kFrame);
  // A different point from the press but still inside the button, which spans 860 to 1060 by 490
  // to 590: the finger may move as long as it stays on it.
  script.Up({1000, 560}, 3 * kFrame);
  Frames(1);
  ASSERT_EQ(input.TouchCount(), 1) << "the press reaches touch input too";
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Clicks(button), 0) << "a click needs the release";
  // Runs past the release and beyond, so a click fired twice would show as well.
  Frames(4);
  EXPECT_EQ(Clicks(button), 1);
}

TEST_F(UiTest, ClickFiresOnlyWhenPressAndReleaseFindTheButtonPressable) {
  struct Case {
    const char* what;
    Vec2 down, up;
    std::function<void(Button&)> beforePress, beforeRelease;
    int clicks;
  };
  auto nothing = [](Button&) {};
  // The first hook runs before the press and the second while the finger is down, so a button has
  // to be pressable at both moments. The point (960, 700) lies outside, as the button ends at y =
  // 590.
  const Case cases[] = {
      {"tap between two frames", {960, 540}, {960, 540}, nothing, nothing, 1},
      {"release outside", {960, 540}, {960, 700}, nothing, nothing, 0},
      {"press outside, release inside", {960, 700}, {960, 540}, nothing, nothing, 0},
      {"not interactable", {960, 540}, {960, 540}, [](Button& b) { b.interactable = false; }, nothing, 0},
      {"inactive", {960, 540}, {960, 540}, [](Button& b) { b.GetObject().SetActive(false); }, nothing, 0},
      {"disabled", {960, 540}, {960, 540}, [](Button& b) { b.SetEnabled(false); }, nothing, 0},
      {"made not interactable while held",
       {960, 540},
       {960, 540},
       nothing,
       [](Button& b) { b.interactable = false; },
       0},
      {"hidden while held",
       {960, 540},
       {960, 540},
       nothing,
       [](Button& b) { b.GetObject().SetActive(false); },
       0},
  };
  for (const Case& c : cases) {
    Button& button = NewButton(c.what, {960, 540});
    c.beforePress(button);
    script.Down(c.down);
    // Lets the press take effect before the state changes, so the last two cases really test a
    // held button.
    Frames(2);
    c.beforeRelease(button);
    script.Up(c.up);
    Frames(2);
    EXPECT_EQ(Clicks(button), c.clicks) << c.what;
    world.Destroy(button.GetObject());
    // Destruction takes effect during a frame; without it the old button would still be there when
    // the next case presses the same spot.
    Frames(1);
  }
}

TEST_F(UiTest, TopmostPressableButtonTakesThePress) {
  Button& under = NewButton("Under", {960, 540});
  Button& over = NewButton("Over", {960, 540});  // a later sibling lies on top
  // Laid out in its parent's rect, whose top-left corner is (860, 490): centred on (1300, 540).
  Button& child = NewButton("Child", {440, 50}, &under.GetObject());
  Button& laterRoot = NewButton("Later root", {1300, 540});
  // Its centre is (860 + 100, 490 + 50) = (960, 540), the same point as Under and Over. From the
  // bottom up the three lie as Under, Inner, Over.
  Button& inner = NewButton("Inner", {100, 50}, &under.GetObject(), {50, 50});  // on top of its parent
  Object& popupCanvas = NewCanvas("Popups", 5);
  Button& onHigherCanvas = NewButton("Popup", {400, 540}, &popupCanvas);
  Button& lowCanvasButton = NewButton("Low", {400, 540});  // created later, but on the lower canvas

  // A later sibling covers the earlier one together with its children, so Over wins against Inner
  // too.
  EXPECT_EQ(UiSystem::ButtonAt(world, {960, 540}), &over);
  EXPECT_EQ(UiSystem::ButtonAt(world, {1300, 540}), &laterRoot) << "it comes after the child's whole branch";
  // Canvas order is compared before the order of creation.
  EXPECT_EQ(UiSystem::ButtonAt(world, {400, 540}), &onHigherCanvas);
  // From here on the changes add up: each one takes the current winner out and uncovers the next
  // button below, so these lines cannot be reordered.
  over.interactable = false;
  EXPECT_EQ(UiSystem::ButtonAt(world, {960, 540}), &inner) << "a button that cannot be pressed is passed by";
  inner.SetEnabled(false);
  EXPECT_EQ(UiSystem::ButtonAt(world, {960, 540}), &under);
  laterRoot.GetObject().SetActive(false);
  EXPECT_EQ(UiSystem::ButtonAt(world, {1300, 540}), &child);
  EXPECT_EQ(UiSystem::ButtonAt(world, {10, 10}), nullptr);

  // Sends a real touch through input and UI system, to show that clicks follow the same choice as
  // ButtonAt.
  script.Tap({400, 540});
  Frames(3);
  EXPECT_EQ(Clicks(onHigherCanvas), 1);
  EXPECT_EQ(Clicks(lowCanvasButton), 0);
}

TEST_F(UiTest, ClickByNameReportsWhetherTheButtonCouldBePressed) {
  Button& revive = NewButton("ReviveButton", {960, 540});
  Button& home = NewButton("HomeButton", {960, 800});
  // The object still exists, so the refusal below comes from its being inactive and not from a
  // failed lookup.
  home.GetObject().SetActive(false);
  EXPECT_FALSE(Click(world, "NoSuchButton"));
  EXPECT_FALSE(Click(world, "HomeButton"));
  EXPECT_FALSE(Click(world, "Canvas")) << "no button on it";
  revive.interactable = false;
  EXPECT_FALSE(Click(world, "ReviveButton"));
  EXPECT_EQ(Clicks(revive), 0);
  revive.interactable = true;
  EXPECT_TRUE(Click(world, "ReviveButton"));
  // No frame has run, so Click calls the handler at once and not through the touch input.
  EXPECT_EQ(Clicks(revive), 1);
}

TEST_F(UiTest, RectTransformLaysOutInItsParentsRect) {
  Object& panel = world.NewObject("Panel", canvas);
  auto& panelRect = panel.Add<RectTransform>();
  panelRect.anchorMin = {0, 0};
  panelRect.anchorMax = {1, 1};  // stretched over the screen, 100 px in from every edge
  // Size is added to the span between the anchors: 1920 - 200 = 1720 wide and 1080 - 200 = 880
  // high, centred on the screen.
  panelRect.sizeDelta = {-200, -200};
  Object& corner = world.NewObject("Corner", &panel);
  auto& cornerRect = corner.Add<RectTransform>();
  cornerRect.anchorMin = cornerRect.anchorMax = {1, 1};
  cornerRect.pivot = {1, 1};
  cornerRect.sizeDelta = {300, 100};
  // The panel's top right corner is (1820, 980), so the pivot lands on (1800, 970), and the rect
  // reaches 300 left and 100 down from it.
  cornerRect.anchoredPosition = {-20, -10};
  EXPECT_EQ(panelRect.ScreenRect(), (Rect{{100, 100}, {1820, 980}}));
  EXPECT_EQ(cornerRect.ScreenRect(), (Rect{{1500, 870}, {1800, 970}}));
  corner.SetLocalScale({2, 1, 1});  // about the pivot at the right edge
  // The width doubles to 600 while the right edge stays at 1800, so the left edge moves to 1200.
  EXPECT_EQ(cornerRect.ScreenRect(), (Rect{{1200, 870}, {1800, 970}}));
}

TEST_F(UiTest, SliderHoldsItsValueInRangeAndShowsItAsFill) {
  Object& object = world.NewObject("CountdownCircle", canvas);
  Image& fill = object.Add<Image>();
  Slider& slider = object.Add<Slider>();
  slider.fillImage = &fill;
  // Set before the value, which is held to the maximum: 6 becomes 5, a full circle.
  slider.SetMaxValue(5);
  slider.SetValue(6);
  EXPECT_FLOAT_EQ(slider.Value(), 5);
  EXPECT_FLOAT_EQ(fill.fillAmount, 1);
  slider.SetValue(1.25f);
  // The fill is the share of the maximum, 1.25 / 5, and is written by SetValue itself without a
  // frame.
  EXPECT_FLOAT_EQ(fill.fillAmount, 0.25f);
  slider.SetValue(-1);
  EXPECT_FLOAT_EQ(fill.fillAmount, 0);
}

class AnimatorTest : public UiTest {
 protected:
  // A panel that slides between "Up" (off screen) and "Down" (in view) on the triggers "Upward"/"Downward".
  Animator& NewPanel(Animator::UpdateMode mode) {
    // Built apart and adopted only when its states are in place, because the animator takes up its
    // default state when it starts and has to find it by name.
    Object& object = world.BuildObject("SettingPanel", canvas);
    object.Add<RectTransform>();
    Animator& animator = object.Add<Animator>();
    animator.defaultState = "Up";
    animator.updateMode = mode;
    AddState(object, "Up", "Upward", {0, -1080});
    AddState(object, "Down", "Downward", {0, 0});
    world.Adopt(object);
    return animator;
  }
  static void AddState(Object& object, std::string name, std::string trigger, Vec2 position) {
    auto& state = object.Add<AnimatorState>();
    state.name = std::move(name);
    state.trigger = std::move(trigger);
    state.move = true;
    state.position = position;
    // Linear over half a second makes the expected positions easy to work out: 30 frames for 1080
    // pixels, 36 in each.
    state.duration = 0.5f;
    state.ease = Ease::Linear;
  }
  static float Y(const Animator& animator) { return animator.Get<RectTransform>()->anchoredPosition.y; }
};

TEST_F(AnimatorTest, TriggerEntersItsStateAndTheObjectEasesToItsPosition) {
  Animator& panel = NewPanel(Animator::UpdateMode::GameTime);
  EXPECT_EQ(panel.CurrentState(), "Up");
  EXPECT_FLOAT_EQ(Y(panel), -1080) << "the default state is taken at once";

  panel.SetTrigger("Downward");
  // Triggers are only looked at during a frame, so one set and cleared before it leaves no trace.
  panel.ResetTrigger("Downward");
  Frames(1);
  EXPECT_EQ(panel.CurrentState(), "Up") << "a cleared trigger does nothing";

  panel.SetTrigger("Downward");
  Frames(15);  // 0.25 s
  EXPECT_EQ(panel.CurrentState(), "Down");
  EXPECT_FALSE(panel.IsTriggerSet("Downward")) << "entering the state uses the trigger up";
  // Halfway from -1080 to 0. The tolerance of one pixel is far below a frame's 36, so starting a
  // frame late would fail.
  EXPECT_NEAR(Y(panel), -540, 1);
  // 45 frames in all, past the 30 the move takes: it must stop at the target and no longer count
  // as moving.
  Frames(30);
  EXPECT_FLOAT_EQ(Y(panel), 0);
  EXPECT_FALSE(panel.IsMoving());
}

TEST_F(AnimatorTest, RealTimeAnimatorRunsWhileTheGameIsFrozen) {
  Animator& realTime = NewPanel(Animator::UpdateMode::RealTime);
  Animator& gameTime = NewPanel(Animator::UpdateMode::GameTime);
  world.clock.timeScale = 0;
  realTime.SetTrigger("Downward");
  gameTime.SetTrigger("Downward");
  Frames(30);
  // A frozen clock does not hold back triggers: the state is entered, and only the movement
  // towards its position waits for game time.
  EXPECT_EQ(gameTime.CurrentState(), "Down");
  EXPECT_FLOAT_EQ(Y(gameTime), -1080) << "game time stands still";
  EXPECT_FLOAT_EQ(Y(realTime), 0);
}

}  // namespace
}  // namespace cp
