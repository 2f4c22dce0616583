#include <functional>

#include "game/session/FlowFixture.h"

namespace catpack::testing {
namespace {

class ModalPanelTest : public FlowFixture {};

// A panel in front takes the touches meant for the buttons behind it: no run starts from under the home
// settings panel, and the pause panel cannot be opened over the revive or game-over panel (leaving through
// it would count the run's end a second time).
TEST_F(ModalPanelTest, APanelInFrontTakesTheTouchesMeantForTheButtonsBehindIt) {
  struct Case {
    const char* what;
    std::function<void()> show;  // leaves the panel in front of `button`
    const char* button;
    const char* event;  // reported when the button behind is pressed
    bool hidden;        // the button is taken off the screen rather than covered
  };
  const Case cases[] = {
      {"home settings panel over the play button",
       [&] {
         StartHome();
         ASSERT_TRUE(game->Click("SettingButton"));
         game->Seconds(0.6f);
       },
       "PlayButton", "game_start", false},
      {"revive panel over the pause button",
       [&] {
         StartRun();
         DropEveryCat();
         RunUntil([&] { return Active("RevivePanel"); });
         game->Frames(2);
       },
       "SettingButton", "setting_screen", true},
      {"game-over panel over the pause button",
       [&] {
         cp::HeadlessOptions services;
         services.rewarded = false;
         StartRun(services);
         DropEveryCat();
         RunUntil([&] { return Active("GameoverPanel"); });
       },
       "SettingButton", "setting_screen", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShutDown();
    ResetProcessStatics();
    c.show();
    const int scene = game->world.SceneIndex();
    const long events = EventCount(c.event);
    EXPECT_EQ(Touch(c.button), !c.hidden);
    game->Frames(2);
    EXPECT_EQ(game->world.SceneIndex(), scene);
    EXPECT_EQ(EventCount(c.event), events);
  }
}

// One panel at a time: the pause button is there while the run plays and until a panel shows, and gone
// while the revive, get-ready or game-over panel is up.
TEST_F(ModalPanelTest, PauseButtonIsHiddenWhileARunPanelIsUp) {
  StartRun();
  game->Seconds(2);
  EXPECT_TRUE(Active("SettingButton"));
  DropEveryCat();
  game->Seconds(0.5f);
  ASSERT_TRUE(settings->isReviving);
  EXPECT_TRUE(Active("SettingButton")) << "before the revive panel shows, pausing works as always";
  RunUntil([&] { return Active("RevivePanel"); }, 3);
  game->Frames(2);
  EXPECT_FALSE(Active("SettingButton"));
  EXPECT_FALSE(game->Click("SettingButton"));
  EXPECT_FALSE(settings->isPausing);
  EXPECT_EQ(EventCount("setting_screen"), 0);
  ASSERT_TRUE(game->Click("ReviveButton"));
  game->Frames(1);
  ASSERT_TRUE(Active("PausePanel"));
  EXPECT_FALSE(Active("SettingButton")) << "the get-ready panel is up";
  RunUntil([&] { return !Active("PausePanel"); }, 5);
  game->Frames(1);
  EXPECT_TRUE(Active("SettingButton"));
  DropEveryCat();
  RunUntil([&] { return Active("GameoverPanel"); }, 5);
  game->Frames(1);
  EXPECT_FALSE(Active("SettingButton"));
}

// The pause button goes in the same step as a run panel comes up and is back in the same step as the last one
// goes. A press between two frames (a scripted click, the desktop's Escape or lost focus) therefore never
// finds the button beside a panel, nor misses it once the panels are gone.
class PauseButtonFollowsPanelsTest : public FlowFixture {
 protected:
  bool RunPanelUp() const { return Active("RevivePanel") || Active("PausePanel") || Active("GameoverPanel"); }
  // Frame by frame until `done`, with the button checked between every two frames.
  template <class Done>
  void StepUntil(Done done, float limit) {
    for (float elapsed = 0; !done() && elapsed < limit; elapsed += game->FrameSeconds()) {
      game->Frames(1);
      ASSERT_NE(Active("SettingButton"), RunPanelUp()) << "at " << elapsed << " s";
    }
    ASSERT_TRUE(done());
  }
};

TEST_F(PauseButtonFollowsPanelsTest, NoFrameOffersThePauseButtonBesideARunPanel) {
  StartRun();
  game->Seconds(1);
  DropEveryCat();
  StepUntil([&] { return Active("RevivePanel"); }, 3);
  EXPECT_FALSE(game->Click("SettingButton")) << "pressed in the frame the revive panel came up";
  ASSERT_TRUE(game->Click("ReviveButton"));
  StepUntil([&] { return !Active("PausePanel"); }, 2);
  DropEveryCat();
  StepUntil([&] { return Active("GameoverPanel"); }, 5);
  EXPECT_FALSE(game->Click("SettingButton")) << "pressed in the frame the game-over panel came up";
  EXPECT_EQ(EventCount("setting_screen"), 0);
}

}  // namespace
}  // namespace catpack::testing
