#include <gtest/gtest.h>

#include <algorithm>
#include <string>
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
  EXPECT_LT(box.Child("Popup")->LocalScale().x, 0.5f) << "the popup shrinks away";
}

TEST_F(ContainerTest, CatsPassingOneByOneNeverBreakABox) {
  cp::Object& box = Place("Catbox", kSpot);
  for (int i = 0; i < 3; ++i) {
    cp::Object& cat = StandIn(kSpot);
    game.Frames(2);
    EXPECT_EQ(settings->numberOfCatboxHit, 1);
    cat.SetLocalPosition(kAway);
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
  bin.SetLocalPosition({-23.5f, kSpot.y, 0});
  game.Frames(1);
  EXPECT_FALSE(handle);
  game.Seconds(1);
  EXPECT_EQ(PackSize(), 1u);
}

// ---- Every container of the course releases its cats at every speed -----------------------------------

class ContainerReleaseTest : public ObjectsFixture {
 protected:
  // The run's pace from a slow start (and after a revive) to the top of its ramp.
  static constexpr float kSpeeds[] = {10, 13, 15, 16.5f, 18};

  // The pack in formation behind the lead, as many cats as the kind needs: the real lead and stand-ins with
  // a cat's running box at each follower's place.
  std::vector<cp::Object*> Formation(int cats) {
    const cp::Object& lead = *game.Find("Player");
    const cp::BoxCollider& running = *lead.Get<cp::BoxCollider>();
    std::vector<cp::Object*> followers;
    for (int k = 1; k < cats; ++k) {
      cp::Object& cat = StandIn({lead.Position().x - 0.75f * float(k), lead.Position().y, 0});
      auto& box = *cat.Get<cp::BoxCollider>();
      box.offset = running.offset;
      box.size = running.size;
      followers.push_back(&cat);
    }
    return followers;
  }

  // Scrolls `container` from the right edge of the view past its removal point at `speed`, and tells how
  // many cats joined the pack.
  std::size_t CatsReleased(const std::string& kind, float y, float speed) {
    const std::size_t before = PackSize();
    cp::Object& container = Place(kind, {20, y, 0});
    const cp::Ref<cp::Object> handle = container.Handle();
    for (int frame = 0; handle && frame < 600; ++frame) {
      container.SetLocalPosition(container.LocalPosition() - cp::Vec3(speed * game.FrameSeconds(), 0, 0));
      game.Frames(1);
    }
    game.Seconds(1);  // a release already under way would land by now
    return PackSize() - before;
  }

  // The released cats go again and the counters start from 0 (the held-still controller does not raise them
  // back), so the next case starts with the lead alone.
  void BackToTheLead() {
    while (manager->cloneList.size() > 1) {
      game.world.Destroy(*manager->cloneList.back());
      manager->cloneList.pop_back();
    }
    game.Frames(2);
    settings->numberOfCatboxHit = settings->numberOfCatbinHit = settings->numberOfCatcageHit = 0;
  }
};

TEST_F(ContainerReleaseTest, EveryContainerOfTheCourseReleasesItsCatsAtEverySpeed) {
  struct Kind {
    const char* name;
    int cats;  // what it takes to break it
    std::size_t released;
  } kinds[] = {{"Catbox", 3, 1}, {"Catbin", 6, 2}, {"Catcage", 9, 3}};
  for (const Kind& kind : kinds) {
    std::vector<float> heights;
    for (const std::string& name : PoolParts()) {
      cp::Object& part = Place(name, {200, 0, 0});
      Walk(part, [&](const cp::Object& object) {
        const auto* container = object.Get<CatContainer>();
        if (container && std::string(container->Kind().name) == kind.name)
          if (std::find(heights.begin(), heights.end(), object.Position().y) == heights.end())
            heights.push_back(object.Position().y);
      });
      game.world.Destroy(part);
      game.Frames(1);
    }
    EXPECT_FALSE(heights.empty()) << kind.name << " is in no level part";
    for (float y : heights)
      for (float speed : kSpeeds) {
        const std::vector<cp::Object*> pack = Formation(kind.cats);
        EXPECT_EQ(CatsReleased(kind.name, y, speed), kind.released)
            << kind.name << " at height " << y << ", speed " << speed;
        for (cp::Object* cat : pack) game.world.Destroy(*cat);
        BackToTheLead();
      }
  }
}

}  // namespace
}  // namespace catpack
