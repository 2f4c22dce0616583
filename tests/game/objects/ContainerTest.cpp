#include <gtest/gtest.h>

#include <vector>

#include "game/objects/CatContainer.h"
#include "game/objects/ObjectsFixture.h"

namespace catpack {
namespace {

using ContainerTest = ObjectsFixture;

const cp::Vec3 kSpot{8, -3, 0};

TEST_F(ContainerTest, BoxStaysWholeWithTwoCatsAndBreaksOnAThirdWhileTheyStay) {
  cp::Object& box = Place("Catbox", kSpot);
  auto& container = *box.Get<CatContainer>();
  Gather(kSpot, 2);
  game.Frames(2);
  EXPECT_EQ(settings->numberOfCatboxHit, 2);
  EXPECT_EQ(TextOf("CatboxHitText"), "2/3");
  EXPECT_EQ(container.currentState, "idle");
  StandIn(kSpot);
  game.Frames(1);
  EXPECT_EQ(container.currentState, "destroyed");
  EXPECT_EQ(container.currentAnimation, "break");
  EXPECT_FLOAT_EQ(container.skeletonAnimation->Current()->TimeScale(), 1.3f);
  EXPECT_EQ(TextOf("CatboxHitText"), "3/3");
  game.Seconds(0.35f);
  EXPECT_EQ(TextOf("CatboxHitText"), "+1");
  EXPECT_EQ(settings->numberOfCatboxHit, 0);
  EXPECT_FALSE(box.Get<cp::BoxCollider>()->Enabled());
  game.Seconds(1);
  EXPECT_EQ(PackSize(), 2u) << "one cat released";
  EXPECT_EQ(TextOf("CatboxHitText"), "0/3");
  EXPECT_LT(box.Child("Popup")->localScale.x, 0.5f) << "the popup shrinks away";
}

TEST_F(ContainerTest, CatsPassingOneByOneNeverBreakABox) {
  cp::Object& box = Place("Catbox", kSpot);
  for (int i = 0; i < 3; ++i) {
    cp::Object& cat = StandIn(kSpot);
    game.Frames(2);
    EXPECT_EQ(settings->numberOfCatboxHit, 1);
    cat.localPosition = kAway;
    game.Frames(2);
    EXPECT_EQ(settings->numberOfCatboxHit, 0);
  }
  EXPECT_EQ(box.Get<CatContainer>()->currentState, "idle");
  game.Seconds(1);
  EXPECT_EQ(PackSize(), 1u);
}

// Each kind releases its number of cats once, even when more cats arrive before the release.
TEST_F(ContainerTest, EachKindReleasesItsCatsOnce) {
  struct Case {
    const char* kind;
    int threshold;
    std::size_t released;
  } cases[] = {{"Catbox", 3, 1}, {"Catbin", 6, 2}, {"Catcage", 9, 3}};
  for (const Case& c : cases) {
    const std::size_t before = PackSize();
    Place(c.kind, kSpot);
    std::vector<cp::Object*> cats = Gather(kSpot, c.threshold);
    game.Frames(2);
    for (cp::Object* extra : Gather(kSpot, 2)) cats.push_back(extra);
    game.Frames(3);
    game.Seconds(1.5f);
    EXPECT_EQ(PackSize() - before, c.released) << c.kind;
    for (cp::Object* cat : cats) game.world.Destroy(*cat);
    game.Frames(2);
  }
}

TEST_F(ContainerTest, CageShowsPlusThreeForThreeSecondsThenTheCount) {
  Place("Catcage", kSpot);
  Gather(kSpot, 8);
  game.Frames(2);
  EXPECT_EQ(TextOf("CatcageHitText"), "8/9");
  StandIn(kSpot);
  game.Frames(1);  // the counter equals 9 on this frame
  EXPECT_EQ(TextOf("CatcageHitText"), "9/9");
  game.Frames(17);
  EXPECT_EQ(TextOf("CatcageHitText"), "9/9") << "0.28 s later";
  game.Frames(2);
  EXPECT_EQ(TextOf("CatcageHitText"), "+3") << "0.31 s later";
  game.Seconds(2.95f);
  EXPECT_EQ(TextOf("CatcageHitText"), "+3");
  game.Seconds(0.1f);
  EXPECT_EQ(TextOf("CatcageHitText"), "0/9");
  EXPECT_EQ(PackSize(), 4u);
}

TEST_F(ContainerTest, ContainerRemovedBeforeItsReleaseAddsNoCats) {
  cp::Object& bin = Place("Catbin", kSpot);
  const cp::Ref<cp::Object> handle = bin.Handle();
  Gather(kSpot, 6);
  game.Frames(2);
  game.Seconds(0.4f);  // the release has started and waits for the pack's spawn delay
  bin.localPosition = {-23.5f, kSpot.y, 0};
  game.Frames(1);
  EXPECT_FALSE(handle);
  game.Seconds(1);
  EXPECT_EQ(PackSize(), 1u);
}

}  // namespace
}  // namespace catpack
