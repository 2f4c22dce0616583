/*
 * Loads a small scene that uses the UI widgets and follows it from JSON to a working button.
 * Component types are registered under their names first, since the library looks up each "type"
 * there; then the scene is either built into a world or only checked as text. The second test
 * spoils one value at a time and expects an error that names the field.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/content/ContentLibrary.h"
#include "platform/ui/Animator.h"
#include "platform/ui/AnimatorState.h"
#include "platform/ui/Button.h"
#include "platform/ui/Click.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiComponents.h"

namespace cp {
namespace {

struct Handlers : Component {
  int played = 0;
  void PlayButton() { ++played; }
  // Makes the method known by name, which lets a button in the scene data bind to it. A method not
  // listed here cannot be bound.
  static void Describe(Fields& fields) { fields.Method("PlayButton", &Handlers::PlayButton); }
};

// The tests below depend on this text: the first on its layout numbers and names, the second on
// exact snippets that it searches for and replaces.
const char* const kScene = R"({"objects": [
  {"name": "Home", "components": [{"type": "TestHandlers"}]},
  {"name": "Canvas", "components": [{"type": "Canvas", "sortingOrder": 1}], "children": [
    {"name": "PlayButton", "components": [
      {"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
       "sizeDelta": [400, 160], "anchoredPosition": [0, -80]},
      {"type": "Image", "sprite": "play", "color": "#ffcc00", "fill": "simple"},
      {"type": "Button", "onClick": {"object": "Home", "component": "TestHandlers", "method": "PlayButton"}}]},
    {"name": "Label", "components": [
      {"type": "Text", "text": "0m", "fontSize": 64, "alignment": "left"},
      {"type": "Animator", "defaultState": "Hidden", "updateMode": "realTime"},
      {"type": "AnimatorState", "name": "Hidden", "trigger": "Upward", "move": true, "position": [0, -1080],
       "duration": 0.5, "ease": "easeOutCubic"}]},
    {"name": "Countdown", "components": [{"type": "Slider", "maxValue": 5, "value": 5}]}]}]})";

class UiContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Runs before each test while the registry is shared by the process, so the same names are
    // registered again.
    RegisterUiComponents();
    ComponentRegistry::Instance().Register<Handlers>("TestHandlers");
  }
  // Must stay above the library, which is initialized from it; members are built in order of
  // declaration.
  std::filesystem::path root = std::filesystem::path(::testing::TempDir()) / "catpack_ui_content";
  ContentLibrary library{root};
};

TEST_F(UiContentTest, SceneWithEveryWidgetLoadsAndItsButtonCallsTheBoundHandler) {
  std::filesystem::create_directories(root / "scenes");
  std::ofstream(root / "scenes" / "home.json") << kScene;
  World world;
  world.Adopt(library.BuildScene(world, "home"));

  // The anchor is the middle of the top edge, (960, 1080) on a 1920 by 1080 screen. Moved 80 down,
  // the top centre of the button is (960, 1000), and 400 by 160 gives x 760 to 1160 and y 840 to
  // 1000.
  EXPECT_EQ(world.Find("PlayButton")->Get<RectTransform>()->ScreenRect(), (Rect{{760, 840}, {1160, 1000}}));
  EXPECT_EQ(world.Find("Label")->Get<Animator>()->CurrentState(), "Hidden");
  ASSERT_TRUE(Click(world, "PlayButton"));
  EXPECT_EQ(world.Find("Home")->Get<Handlers>()->played, 1);
  std::filesystem::remove_all(root);
}

TEST_F(UiContentTest, BadWidgetValuesAreNamedWithTheirField) {
  struct Case {
    std::string from, to, field;
  };
  const Case cases[] = {{"\"easeOutCubic\"", "\"easeSideways\"", "AnimatorState.ease"},
                        {"\"realTime\"", "\"sometimes\"", "Animator.updateMode"},
                        {"\"left\"", "\"middle\"", "Text.alignment"},
                        {"\"PlayButton\"}", "\"Fly\"}", "Button.onClick"}};
  for (const Case& c : cases) {
    std::string text = kScene;
    // Only the first match is replaced. A snippet that is not in the scene makes replace throw, so
    // edits to the scene must keep these in step.
    text.replace(text.find(c.from), c.from.size(), c.to);
    try {
      // Works on the text alone, without a file or a world; even the missing handler method has to
      // be found at this stage.
      library.CheckText(text, "scenes/home.json");
      ADD_FAILURE() << c.to << " was accepted";
    } catch (const ContentError& error) {
      EXPECT_NE(std::string(error.what()).find(c.field), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace cp
