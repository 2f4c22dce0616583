#include <gtest/gtest.h>

#include "game/session/GameSettings.h"
#include "game/tutorial/TutorialLevel.h"
#include "platform/ui/Text.h"
#include "runner/GameHarness.h"

namespace catpack {
namespace {

// A tutorial part on its own: a "GameSettings" that only holds the speed, and the part with the shipped popup
// box, in the harness's world without a scene.
class TutorialPopupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    settings = &game.world.NewObject("GameSettings").Add<GameSettings>();
    settings->SetEnabled(false);
    settings->currentSpeed = 10;
    cp::Object& part = game.world.BuildObject("LevelPart_Tutorial");
    level = &part.Add<TutorialLevel>();
    level->popupBox = &game.content.GetTemplate("PopupBox");
    game.world.Adopt(part);
    partHandle = part.Handle();
    game.Frames(1);
  }

  cp::Object& Popup() const { return *level->popup; }
  void Freeze(bool frozen) { game.world.clock.timeScale = frozen ? 0.0f : 1.0f; }

  GameHarness game;
  GameSettings* settings = nullptr;
  TutorialLevel* level = nullptr;
  cp::Ref<cp::Object> partHandle;
};

void ExpectNear(cp::Vec3 actual, cp::Vec3 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

TEST_F(TutorialPopupTest, PopupIsMadeOffScreenOutsideThePartAndFindsItsLabel) {
  ASSERT_NE(level->popup, nullptr);
  ExpectNear(Popup().Position(), {-25, 1, 0}, "made at the left");
  EXPECT_EQ(Popup().Parent(), nullptr) << "does not scroll with the part";
  ASSERT_NE(level->popupText, nullptr);
  level->DisplayPopup("抓鱼", 2.5f);
  EXPECT_EQ(level->popupText->text, "抓鱼");
}

// The cat closing in asks for the same popup on every frame; it must slide in once, stay, and slide out once.
TEST_F(TutorialPopupTest, RepeatedRequestsSlideThePopupInOnceAndOutOnce) {
  float lastX = Popup().Position().x;
  for (int frame = 0; frame < 60; ++frame) {  // requested for 1 s, as between 25 and 15 units
    level->DisplayPopup("点击跳过管子", 2.5f);
    game.Frames(1);
    EXPECT_GE(Popup().Position().x, lastX - 1e-4f) << "never pulled back while sliding in, frame " << frame;
    lastX = Popup().Position().x;
  }
  ExpectNear(Popup().Position(), {-12.5f, 1, 0}, "in place after the default second");
  game.Seconds(1.4f);  // 2.4 s after the first request: still shown, the scale tween done too
  ExpectNear(Popup().Position(), {-12.5f, 1, 0}, "stays while shown");
  ExpectNear(Popup().LocalScale(), {2.5f, 2.3f, 1}, "full size");
  game.Seconds(0.2f);  // the first routine's wait is over: it slides out
  EXPECT_LT(Popup().Position().x, -12.5f);
  game.Seconds(2.5f);  // the later routines end their waits and change nothing
  ExpectNear(Popup().Position(), {-25, 1, 0}, "back out");
  ExpectNear(Popup().LocalScale(), {0, 0, 1}, "shrunk away");
}

TEST_F(TutorialPopupTest, FreezeHoldsTheSlideTheWaitAndTheScroll) {
  level->DisplayPopup("跳到躲避障碍物", 1.2f);
  game.Seconds(0.5f);
  const cp::Vec3 popupMidway = Popup().Position();
  const cp::Vec3 partMidway = partHandle->Position();
  Freeze(true);
  game.Seconds(3);
  ExpectNear(Popup().Position(), popupMidway, "popup stands still");
  ExpectNear(partHandle->Position(), partMidway, "part stands still");
  Freeze(false);
  game.Seconds(0.6f);  // 1.1 s of game time since the request
  ExpectNear(Popup().Position(), {-12.5f, 1, 0}, "finishes the slide after the freeze; the wait is not over");
  game.Seconds(0.2f);
  EXPECT_LT(Popup().Position().x, -12.5f) << "the wait ran out 1.2 s of game time after the request";
}

TEST_F(TutorialPopupTest, NewTextWhileShownReplacesItAtOnceAndFirstWaitEndsTheShow) {
  level->DisplayPopup("你可以摧毁猫盒", 2.5f);
  game.Seconds(1.5f);
  level->DisplayPopup("现在尝试跑得尽可能远", 3);
  EXPECT_EQ(level->popupText->text, "现在尝试跑得尽可能远");
  game.Seconds(1.05f);  // the first request's wait ends and slides the popup out under the new text
  EXPECT_LT(Popup().Position().x, -12.5f);
}

TEST_F(TutorialPopupTest, PartScrollsWithTheSpeedAndGoesOncePastMinus270) {
  partHandle->SetPosition({-200, 0, 0});
  game.Frames(60);
  EXPECT_NEAR(partHandle->Position().x, -210, 0.05f) << "10 units a second";
  partHandle->SetPosition({-269.9f, 0, 0});
  settings->currentSpeed = 0;
  game.Frames(2);
  ASSERT_TRUE(partHandle) << "kept while at or above -270";
  settings->currentSpeed = 60;  // one unit a frame
  game.Frames(1);
  EXPECT_FALSE(partHandle) << "removed in the frame it passes -270";
  EXPECT_NE(game.Find("PopupBox"), nullptr) << "the popup stays in the scene";
}

}  // namespace
}  // namespace catpack
