#include <functional>

#include "FlowFixture.h"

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
  };
  const Case cases[] = {
      {"home settings panel over the play button",
       [&] {
         StartHome();
         ASSERT_TRUE(game->Click("SettingButton"));
         game->Seconds(0.6f);
       },
       "PlayButton", "game_start"},
      {"revive panel over the pause button",
       [&] {
         StartRun();
         DropEveryCat();
         RunUntil([&] { return Active("RevivePanel"); });
         game->Frames(2);
       },
       "SettingButton", "setting_screen"},
      {"game-over panel over the pause button",
       [&] {
         cp::HeadlessOptions services;
         services.rewarded = false;
         StartRun(services);
         DropEveryCat();
         RunUntil([&] { return Active("GameoverPanel"); });
       },
       "SettingButton", "setting_screen"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShutDown();
    ResetProcessStatics();
    c.show();
    const int scene = game->world.SceneIndex();
    const long events = EventCount(c.event);
    ASSERT_TRUE(Touch(c.button));
    game->Frames(2);
    EXPECT_EQ(game->world.SceneIndex(), scene);
    EXPECT_EQ(EventCount(c.event), events);
  }
}

}  // namespace
}  // namespace catpack::testing
