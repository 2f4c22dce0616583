#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/GameLayers.h"
#include "game/session/RunFixture.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/TrackEntry.h"
#include "platform/core/Log.h"
#include "platform/input/ScriptedInput.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/RigidBody.h"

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
    EXPECT_EQ(pack->shadow->LocalScale().x, c.width);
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
    const bool inPack =
        std::find(pack->cloneList.begin(), pack->cloneList.end(), cat) != pack->cloneList.end();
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
  const bool rescued = std::any_of(calls.begin(), calls.end(), [](const cp::RecordingAudio::Call& call) {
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
    const auto dead =
        std::count_if(game->world.Objects().begin(), game->world.Objects().end(), [](auto& object) {
          auto* cat = object->template Get<PlayerController>();
          return cat && cat->isDead;
        });
    EXPECT_EQ(dead, c.kills ? 1 : 0);
    EXPECT_EQ(pack->cloneList.size(), c.kills ? 2u : 3u);
    EXPECT_EQ(game->platform.haptics.Vibrations(), c.kills ? std::vector<int>{25} : std::vector<int>{});
    EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string("Vibrating")), c.kills ? 1 : 0);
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
  game->Seconds(0.35f);
  EXPECT_NEAR(follower.GetObject().LocalScale().x, 1.25f, 0.03f) << "growing linearly at one unit a second";
  game->Seconds(0.55f);
  EXPECT_EQ(follower.GetObject().LocalScale(), (cp::Vec3{1.5f, 1.5f, 1}));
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

// Each state plays its own animation with its looping and time scale; the running animation is not restarted.
TEST_F(CatTest, CharacterStatesPlayTheirAnimations) {
  StartRun();
  PlayerController& cat = Lead();
  cat.timeScaleOfRunAnim = 1.5f;  // takes effect only when the run animation starts again
  const auto running = cat.skeletonAnimation->Current();
  cat.SetCharacterState("Run");
  EXPECT_EQ(cat.skeletonAnimation->Current(), running) << "already running: not restarted";
  EXPECT_EQ(running->TimeScale(), 1.3f);
  EXPECT_EQ(cat.currentState, "Run") << "the state is stored all the same";
  struct Case {
    const char* state;
    const char* animation;
    bool loop;
    float timeScale;
  };
  const Case cases[] = {{"Jump_Up", "Jump_Up", false, 1}, {"Jump_Down", "Jump_Down", false, 0.75f},
                        {"die", "die", true, 10},         {"Appear", "Appear", false, 2},
                        {"run", "Run", true, 1.5f},       {"Jump_Up", "Jump_Up", false, 1},
                        {"anything", "Run", true, 1.5f}};
  for (const Case& c : cases) {
    cat.SetCharacterState(c.state);
    const auto entry = cat.skeletonAnimation->Current();
    SCOPED_TRACE(c.state);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->Name(), c.animation);
    EXPECT_EQ(entry->Loop(), c.loop);
    EXPECT_EQ(entry->TimeScale(), c.timeScale);
    EXPECT_EQ(cat.currentAnimation, c.animation);
    EXPECT_EQ(cat.currentState, c.state);
  }
}

// A cat that dies still gets the "Jump_Up" of an impulse that was waiting, or the "Run" of an appear that was
// under way; when that animation completes the cat is put back into "die".
TEST_F(CatTest, LateStatesOfADeadCatEndInDie) {
  struct Case {
    bool stillAppearing;
    const char* lateState;
    float lateAt;  // seconds after the death
  };
  for (Case c : {Case{false, "Jump_Up", 0.25f}, Case{true, "Run", 0.45f}}) {
    StartRun();
    AddCats(1);  // the new cat has been appearing for 0.1 s
    if (!c.stillAppearing) game->Seconds(0.5f);
    PlayerController& follower = CatAt(1);
    if (!c.stillAppearing) {
      follower.t = -0.2f;
      follower.StartRoutine(follower.Jumping());
    }
    follower.StartRoutine(follower.DestroyCats());
    game->Seconds(c.lateAt);
    SCOPED_TRACE(c.lateState);
    EXPECT_EQ(follower.currentState, c.lateState);
    EXPECT_EQ(follower.rb->Velocity().y, 0) << "a dead cat does not rise";
    game->Seconds(0.9f - c.lateAt);  // the late animation has completed once
    EXPECT_EQ(follower.currentState, "die");
  }
}

// The followers repeat the lead's jump after their own delays: with paramOfT 2, 0.05 s per place.
TEST_F(CatTest, FollowersJumpAfterTheirDelays) {
  StartRun();
  pack->paramOfT = 2;
  AddCats(4);
  game->Seconds(1);  // everyone on the ground
  std::vector<int> jumpFrame(5, -1);
  game->TouchDown();
  for (int frame = 0; frame < 30; ++frame) {
    game->Frames(1);
    for (std::size_t k = 0; k < 5; ++k)
      if (jumpFrame[k] < 0 && CatAt(k).currentState == "Jump_Up") jumpFrame[k] = frame;
  }
  game->TouchUp();
  for (std::size_t k = 1; k < 5; ++k) {
    SCOPED_TRACE(k);
    ASSERT_GE(jumpFrame[k], 0);
    EXPECT_NEAR(jumpFrame[k] - jumpFrame[0], 3 * int(k), 1) << "0.05 s, three frames, per place";
  }
}

// Added cats come from any template but the last entry of the list, unless it is the only one.
TEST_F(CatTest, AddedCatsNeverUseTheLastTemplateOfSeveral) {
  struct Case {
    std::vector<const char*> templates;
    std::vector<const char*> allowed;
  };
  const Case cases[] = {{{"Cat_Siamese"}, {"Cat_Siamese"}},
                        {{"Cat_Grey", "Cat_Siamese"}, {"Cat_Grey"}},
                        {{"Cat_Black", "Cat_Grey", "Cat_Siamese"}, {"Cat_Black", "Cat_Grey"}}};
  for (const Case& c : cases) {
    StartRun();
    pack->catTemplates.clear();
    for (const char* name : c.templates) pack->catTemplates.push_back(&game->content.GetTemplate(name));
    AddCats(12);
    std::vector<std::string> seen;
    for (std::size_t k = 1; k < pack->cloneList.size(); ++k) {
      const std::string& name = pack->cloneList[k]->name;
      if (std::find(seen.begin(), seen.end(), name) == seen.end()) seen.push_back(name);
    }
    std::vector<std::string> allowed(c.allowed.begin(), c.allowed.end());
    std::sort(seen.begin(), seen.end());
    SCOPED_TRACE(c.templates.size());
    EXPECT_EQ(seen, allowed);
  }
}

// Before the first cat has gone, the followers' delays change only with an addition; after it, every frame.
TEST_F(CatTest, JumpDelaysFollowTheDivisorOnceACatHasBeenDestroyed) {
  StartRun();
  AddCats(3);
  pack->paramOfT = 2;
  game->Frames(1);
  EXPECT_EQ(CatAt(1).t, -0.1f) << "no addition, no loss yet";
  pack->cloneList[3]->SetPosition({-9, -13});
  game->Frames(1);
  ASSERT_EQ(pack->cloneList.size(), 3u);
  EXPECT_EQ(CatAt(1).t, -0.05f);
  EXPECT_EQ(CatAt(2).t, -0.1f);
  pack->paramOfT = 1;
  CatAt(0).t = 0.7f;  // the lead is set back to 0 before the chain
  game->Frames(1);
  EXPECT_EQ(CatAt(0).t, 0);
  EXPECT_EQ(CatAt(2).t, -0.2f);
}

// A cat runs forward along its own right axis only while short of its place.
TEST_F(CatTest, CatRunsForwardOnlyWhileShortOfItsPlace) {
  StartRun();
  AddCats(1);
  PlayerController& follower = CatAt(1);
  struct Case {
    float fromPlace;  // x relative to xPos
    float speed;
    float expectedStep;  // in units of one frame's time
  };
  const Case cases[] = {{-1, 3, 3}, {0, 3, 0}, {0.5f, 3, 0}, {-1, 0, 0}, {-1, -1, -1}};
  for (const Case& c : cases) {
    follower.playerSpeed = c.speed;
    cp::Object& cat = follower.GetObject();
    cat.SetPosition({follower.xPos + c.fromPlace, cat.Position().y});
    const float x = cat.Position().x;
    game->Frames(1);
    SCOPED_TRACE(std::to_string(c.fromPlace) + " at " + std::to_string(c.speed));
    EXPECT_NEAR(cat.Position().x - x, c.expectedStep * game->FrameSeconds(), 1e-4f);
  }
}

TEST_F(CatTest, RevivedCatIgnoresHazardsButCollectsFish) {
  StartRun();
  DropEveryCat();
  game->Frames(2);
  pack->ReviveCat();
  game->Seconds(0.5f);
  const cp::Vec3 at = pack->cloneList.front()->Position();
  for (const char* tag : {"Bomb", "Fish"}) {
    cp::Object& object = game->world.NewObject(tag);
    object.tag = tag;
    object.layer = std::string(tag) == "Fish" ? kPickupLayer : kHazardLayer;
    object.SetPosition(at);
    auto& collider = object.Add<cp::CircleCollider>();
    collider.radius = 2;
    collider.isTrigger = true;
  }
  game->Frames(3);
  EXPECT_FALSE(Lead().isDead);
  EXPECT_EQ(settings->fishCollected, 1);
  EXPECT_TRUE(game->platform.haptics.Vibrations().empty());
}

// A cancelled touch ends the hold as a lift does: a later touch in the air cannot carry the jump on.
TEST_F(CatTest, CancelledTouchEndsTheHold) {
  StartRun();
  const float rest = LeadY();
  const float lifted = JumpHeight(3);
  game->TouchDown();
  for (int i = 0; i < 3; ++i) game->Frames(1);
  game->platform.input.TouchCancel(cp::ScriptedInput::kFinger);
  game->Frames(2);
  EXPECT_FALSE(Lead().isJumping);
  game->TouchDown();  // in the air, with hold time left over
  float peak = rest;
  for (int i = 0; i < 60; ++i) {
    game->Frames(1);
    peak = std::max(peak, LeadY());
  }
  game->TouchUp();
  EXPECT_NEAR(peak - rest, lifted, 0.15f);
}

}  // namespace
}  // namespace catpack::testing
