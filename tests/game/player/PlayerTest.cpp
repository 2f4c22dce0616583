#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/GameLayers.h"
#include "game/run/RunFixture.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"

namespace catpack::testing {
namespace {

class CatTest : public RunFixture {
 protected:
  float LeadY() const { return Lead().GetObject().Position().y; }
  // The highest the lead gets within two seconds.
  float PeakOver(float restY) {
    float peak = restY;
    for (int i = 0; i < 120; ++i) {
      game->Frames(1);
      peak = std::max(peak, LeadY());
    }
    return peak - restY;
  }
  // Touch down, hold for `frames` frames (moving the finger by `slide` pixels after `slideAfter` frames),
  // lift, and return the height gained.
  float JumpHeight(int frames, float slide = 0, int slideAfter = 3) {
    const float rest = LeadY();
    const cp::Vec2 centre = cp::Screen::Centre();
    game->TouchDown(centre);
    float peak = rest;
    for (int i = 0; i < frames; ++i) {
      if (slide != 0 && i == slideAfter) game->TouchMove({centre.x + slide, centre.y});
      game->Frames(1);
      peak = std::max(peak, LeadY());
    }
    game->TouchUp(centre);
    return std::max(peak - rest, PeakOver(rest));
  }
  // Adds `count` cats through the pack's own spawn and waits until they are in.
  void AddCats(int count) {
    for (int i = 0; i < count; ++i) pack->StartRoutine(pack->SpawnOneCat());
    game->Seconds(pack->delayTimeToSpawn + 0.1f);
  }
};

TEST_F(CatTest, TapThatLiftsBeforeTheNextFrameStillJumps) {
  StartRun();
  ASSERT_TRUE(Lead().isGrounded);
  const float rest = LeadY();
  game->Tap();
  const float height = PeakOver(rest);
  EXPECT_NEAR(height, 2.0f, 0.25f) << "one impulse of jumpForce 14 against gravity 49";
  EXPECT_FALSE(Lead().isJumping);
  EXPECT_TRUE(Lead().isGrounded) << "landed again";
}

TEST_F(CatTest, HoldingRaisesTheJumpUpToTheJumpTime) {
  StartRun();
  const float tap = JumpHeight(1);
  const float half = JumpHeight(7);
  const float full = JumpHeight(15);  // the jump time of 0.25 s
  const float longer = JumpHeight(40);
  EXPECT_GT(half, tap + 1);
  EXPECT_GT(full, half + 1);
  EXPECT_NEAR(full, 5.5f, 0.4f);
  EXPECT_NEAR(longer, full, 0.05f) << "holding past the jump time adds nothing";
}

// A finger that slides 200 px or more from where it landed stops the rise at once.
TEST_F(CatTest, SlidingTheFingerAwayEndsTheHold) {
  StartRun();
  const float full = JumpHeight(40);
  // The slide lands in the fourth frame and stops the hold there; a lift that lands in the third frame
  // still renews once in it, so both give three renewals.
  const float shortHold = JumpHeight(2);
  struct Case {
    float slide;
    bool stops;
  };
  for (Case c : {Case{199, false}, Case{200, true}, Case{-250, true}}) {
    const float height = JumpHeight(40, c.slide);
    SCOPED_TRACE(c.slide);
    EXPECT_NEAR(height, c.stops ? shortHold : full, 0.15f);
  }
}

TEST_F(CatTest, TouchBegunInTheAirGivesNoJump) {
  StartRun();
  const float rest = LeadY();
  game->Tap();
  game->Frames(8);
  ASSERT_FALSE(Lead().isGrounded);
  game->TouchDown();  // in the air, and held through the landing
  float lastRise = 0;
  for (int i = 0; i < 90; ++i) {
    game->Frames(1);
    if (i > 50) lastRise = std::max(lastRise, LeadY() - rest);
  }
  EXPECT_TRUE(Lead().isGrounded);
  EXPECT_LT(lastRise, 0.05f) << "still on the ground with the finger down";
  EXPECT_FALSE(Lead().isJumping);
}

TEST_F(CatTest, NoJumpWhilePausedOrBeforeTheCourseAllowsIt) {
  StartRun();
  const float rest = LeadY();
  settings->isPausing = true;
  game->Tap();
  EXPECT_LT(PeakOver(rest), 0.05f);
  settings->isPausing = false;
  GameSettings::isTutorialPlay = false;
  game->Tap();
  EXPECT_LT(PeakOver(rest), 0.05f);
}

// The followers' delays, places and paces, each derived from the one in front in floats.
TEST_F(CatTest, ChainOfTenFollowers) {
  StartRun();
  AddCats(10);
  ASSERT_EQ(pack->cloneList.size(), 11u);
  struct Expected {
    float t, xPos, playerSpeed;
  };
  const Expected chain[] = {
      {0, -8, 3},
      {-0.100000001f, -8.75f, 2.70000005f},
      {-0.200000003f, -9.5f, 2.4000001f},
      {-0.300000012f, -10.25f, 2.10000014f},
      {-0.400000006f, -11, 1.80000019f},
      {-0.5f, -11.75f, 1.50000024f},
      {-0.600000024f, -12.5f, 1.20000029f},
      {-0.700000048f, -13.25f, 0.900000274f},
      {-0.800000072f, -14, 0.600000262f},
      {-0.900000095f, -14.75f, 0.30000025f},
      {-1.00000012f, -15.5f, 2.38418579e-07f},
  };
  for (std::size_t k = 0; k < std::size(chain); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(CatAt(k).t, chain[k].t);
    EXPECT_EQ(CatAt(k).xPos, chain[k].xPos);
    EXPECT_EQ(CatAt(k).playerSpeed, chain[k].playerSpeed);
  }
}

TEST_F(CatTest, FollowersBeyondTheTenthDriftBack) {
  StartRun();
  AddCats(11);
  PlayerController& eleventh = CatAt(11);
  EXPECT_LT(eleventh.playerSpeed, 0);
  eleventh.GetObject().SetPosition({eleventh.xPos - 0.5f, eleventh.GetObject().Position().y});
  const float x = eleventh.GetObject().Position().x;
  game->Seconds(0.5f);
  EXPECT_LT(eleventh.GetObject().Position().x, x) << "short of its place, it moves left";
}

// Where the shadow sits and how wide it is, by pack size.
TEST_F(CatTest, ShadowFollowsTheMiddleOfThePack) {
  StartRun();
  struct Case {
    std::size_t count;
    std::size_t under;
    float width;
  };
  const Case cases[] = {{1, 0, 1}, {2, 0, 1}, {3, 1, 1}, {4, 2, 1}, {5, 2, 2},
                        {6, 3, 2}, {8, 4, 2}, {9, 4, 3}, {10, 5, 3}};
  for (const Case& c : cases) {
    while (pack->cloneList.size() < c.count) AddCats(1);
    game->Frames(1);
    SCOPED_TRACE(c.count);
    EXPECT_NEAR(pack->shadow->Position().x, pack->cloneList[c.under]->Position().x, 1e-3f);
    EXPECT_EQ(pack->shadow->localScale.x, c.width);
    EXPECT_EQ(pack->shadow->Position().y, -4) << "keeps its height";
  }
}

TEST_F(CatTest, CatsThatFallOrDropBehindAreLostInThatFrame) {
  struct Case {
    cp::Vec2 where;
    bool lost;
  };
  const Case cases[] = {
      {{-9.5f, -12.1f}, true}, {{-9.5f, -11.5f}, false}, {{-21.1f, -2.5f}, true}, {{-20.9f, -2.5f}, false}};
  for (const Case& c : cases) {
    StartRun();
    AddCats(2);
    cp::Object* cat = pack->cloneList[1];
    cp::Ref<cp::Object> handle = cat->Handle();
    cat->SetPosition({c.where.x, c.where.y});
    game->Frames(1);
    SCOPED_TRACE(std::to_string(c.where.x) + ", " + std::to_string(c.where.y));
    const bool inPack = std::ranges::find(pack->cloneList, cat) != pack->cloneList.end();
    EXPECT_EQ(inPack, !c.lost);
    EXPECT_EQ(handle.Alive(), !c.lost) << "a lost cat is destroyed in the same frame";
    EXPECT_EQ(pack->cloneList.size(), c.lost ? 2u : 3u);
  }
}

// Two cats lost at adjacent places: the second moves into the first one's place and waits a frame.
TEST_F(CatTest, NeighbourOfALostCatIsExaminedInTheNextFrame) {
  StartRun();
  AddCats(3);
  cp::Object* second = pack->cloneList[1];
  cp::Object* third = pack->cloneList[2];
  second->SetPosition({-9, -13});
  third->SetPosition({-9, -13});
  game->Frames(1);
  ASSERT_EQ(pack->cloneList.size(), 3u);
  EXPECT_EQ(pack->cloneList[1], third);
  game->Frames(1);
  EXPECT_EQ(pack->cloneList.size(), 2u);
}

TEST_F(CatTest, SpawnEndingOnAnEmptyPackAddsNothingButStillSounds) {
  StartRun();
  pack->StartRoutine(pack->SpawnOneCat());
  DropEveryCat();
  game->Seconds(1);
  EXPECT_TRUE(pack->cloneList.empty());
  const auto& calls = game->platform.audioBackend.Calls();
  const bool rescued = std::ranges::any_of(calls, [](const cp::RecordingAudio::Call& call) {
    return call.kind == cp::RecordingAudio::Call::Kind::OneShot && call.clip == "catRescue" &&
           call.volume == 0.5f;
  });
  EXPECT_TRUE(rescued);
}

TEST_F(CatTest, SpawnOfThreePlacesEachBehindTheLast) {
  StartRun();
  pack->StartRoutine(pack->SpawnThreeCats());
  game->Seconds(pack->delayTimeToSpawn);
  game->Frames(1);
  ASSERT_EQ(pack->cloneList.size(), 4u);
  const float leadX = pack->cloneList[0]->Position().x;
  for (std::size_t k = 1; k < 4; ++k)
    EXPECT_NEAR(pack->cloneList[k]->Position().x, leadX - 0.75f * float(k), 1e-3f) << k;
}

TEST_F(CatTest, RevivedCatIsImmuneForOneAndAHalfSeconds) {
  StartRun();
  DropEveryCat();
  game->Frames(2);
  ASSERT_TRUE(pack->cloneList.empty());
  pack->ReviveCat();
  ASSERT_EQ(pack->cloneList.size(), 1u);
  EXPECT_EQ(pack->cloneList[0]->Position().x, -6);
  EXPECT_TRUE(Lead().isRevived);
  game->Seconds(1.4f);
  EXPECT_TRUE(Lead().isRevived);
  game->Seconds(0.15f);
  EXPECT_FALSE(Lead().isRevived);
}

TEST_F(CatTest, SecondCatEndsTheReviveImmunity) {
  StartRun();
  DropEveryCat();
  game->Frames(2);
  pack->ReviveCat();
  game->Frames(1);
  pack->StartRoutine(pack->SpawnOneCat());
  game->Seconds(pack->delayTimeToSpawn);
  game->Frames(1);
  ASSERT_EQ(pack->cloneList.size(), 2u);
  EXPECT_FALSE(Lead().isRevived);
}

// Each hazard kills the first cat it touches and no other; a scooter only through its circle.
TEST_F(CatTest, HazardKillsOneCatAndVibratesOnce) {
  struct Case {
    const char* tag;
    bool circle;
    bool kills;
  };
  const Case cases[] = {
      {"Bomb", false, true}, {"Drone", false, true}, {"Scooter", true, true}, {"Scooter", false, false}};
  for (const Case& c : cases) {
    StartRun();
    AddCats(2);
    std::vector<std::string> lines;
    const int sink = cp::Log::AddSink([&](cp::LogLevel, std::string_view text) { lines.emplace_back(text); });
    cp::Object& hazard = game->world.NewObject(c.tag);
    hazard.tag = c.tag;
    hazard.layer = kHazardLayer;
    hazard.SetPosition({-9, -2.5f});
    if (c.circle)
      hazard.Add<cp::CircleCollider>().radius = 3;  // wide enough to touch every cat
    else
      hazard.Add<cp::BoxCollider>().size = {6, 4};
    for (auto& component : hazard.Components())
      if (auto* collider = dynamic_cast<cp::Collider*>(component.get())) collider->isTrigger = true;
    game->Frames(3);
    cp::Log::RemoveSink(sink);

    SCOPED_TRACE(std::string(c.tag) + (c.circle ? " circle" : " box"));
    const auto dead = std::ranges::count_if(game->world.Objects(), [](auto& object) {
      auto* cat = object->template Get<PlayerController>();
      return cat && cat->isDead;
    });
    EXPECT_EQ(dead, c.kills ? 1 : 0);
    EXPECT_EQ(pack->cloneList.size(), c.kills ? 2u : 3u);
    EXPECT_EQ(game->platform.haptics.Vibrations(), c.kills ? std::vector<int>{25} : std::vector<int>{});
    EXPECT_EQ(std::ranges::count(lines, std::string("Vibrating")), c.kills ? 1 : 0);
  }
}

TEST_F(CatTest, DeadCatFloatsUpAndIsDestroyedAfterASecond) {
  StartRun();
  AddCats(1);
  PlayerController& follower = CatAt(1);
  cp::Ref<cp::Object> handle = follower.GetObject().Handle();
  const float y = follower.GetObject().Position().y;
  follower.StartRoutine(follower.DestroyCats());
  EXPECT_EQ(pack->cloneList.size(), 1u) << "leaves the pack at once";
  EXPECT_EQ(follower.currentState, "die");
  game->Seconds(0.9f);
  EXPECT_TRUE(handle.Alive());
  EXPECT_GT(follower.GetObject().Position().y, y + 3);
  game->Seconds(0.2f);
  EXPECT_FALSE(handle.Alive());
  EXPECT_EQ(pack->cloneListToDestroy.size(), 1u) << "entries stay in the list";
}

TEST_F(CatTest, FishAddsACatAfterTheSpawnDelay) {
  StartRun();
  cp::Object& fish = game->world.NewObject("Fish");
  fish.tag = "Fish";
  fish.layer = kPickupLayer;
  fish.SetPosition({-6.5f, -2.5f});
  auto& collider = fish.Add<cp::CircleCollider>();
  collider.isTrigger = true;
  game->Frames(2);
  EXPECT_EQ(settings->fishCollected, 1);
  EXPECT_FALSE(collider.Enabled()) << "one fish is collected once";
  game->Seconds(pack->delayTimeToSpawn);
  EXPECT_EQ(pack->cloneList.size(), 2u);
}

TEST_F(CatTest, AnimationStatesFollowTheJump) {
  StartRun();
  EXPECT_EQ(Lead().currentState, "run");
  EXPECT_EQ(Lead().currentAnimation, "Run");
  game->Tap();
  game->Frames(6);
  EXPECT_EQ(Lead().currentState, "Jump_Up");
  EXPECT_EQ(Lead().catCollider->size.y, 1.4f) << "legs tucked in";
  game->Seconds(0.4f);
  EXPECT_EQ(Lead().currentState, "Jump_Down");
  game->Seconds(1);
  EXPECT_EQ(Lead().currentState, "run");
  EXPECT_EQ(Lead().catCollider->size.y, 2.557514f);
}

}  // namespace
}  // namespace catpack::testing
