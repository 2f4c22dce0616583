/*
 * Plays skeleton animations on objects in a live world and checks when they advance, when they
 * report completion and what is logged when a name is wrong. The fields of a SkeletonAnimation are
 * filled in before the world adopts its object, because adoption runs the creation step that reads
 * them. After that Frames moves the world on in steps of 1/60 s, and the tests read the current
 * track entry, the order of listener calls and the captured error log. The log is checked both
 * ways: bad input must name the object and field, and good input must leave it empty.
 */
#include <filesystem>
#include <fstream>

#include "platform/anim/AnimComponents.h"
#include "platform/anim/AnimGlueFixture.h"
#include "platform/content/ContentLibrary.h"

namespace cp {
namespace {

// Both parts must occur in the same line, in either order; two lines that hold one part each do
// not count.
bool Contains(const std::vector<std::string>& lines, const std::string& a, const std::string& b) {
  for (const auto& line : lines)
    if (line.find(a) != std::string::npos && line.find(b) != std::string::npos) return true;
  return false;
}

// "Jump_Up" lasts 0.4 s: 24 frames at time scale 1, 12 at 2.
struct CompletionCase {
  float timeScale;
  int framesToComplete;
};

TEST_F(AnimGlueTest, NonLoopingAnimationCompletesOnceAfterItsDuration) {
  for (const CompletionCase c : {CompletionCase{1, 24}, CompletionCase{2, 12}}) {
    SCOPED_TRACE(c.timeScale);
    SkeletonAnimation& cat = Player("Cat", "cat");
    std::vector<std::string> completed;
    cat.SetCompleteListener([&](const TrackEntry& entry) { completed.push_back(entry.Name()); });
    const auto entry = cat.SetAnimation("Jump_Up", false, c.timeScale);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(cat.Current(), entry);

    // One frame short of the end nothing may be reported: 23 frames at scale 1 are 23/60 = 0.383 s
    // of animation, and 11 frames at scale 2 are 22/60 = 0.367 s, both under 0.4 s.
    Frames(c.framesToComplete - 1);
    EXPECT_TRUE(completed.empty());
    Frames(1);
    EXPECT_EQ(completed, std::vector<std::string>{"Jump_Up"});
    Frames(60);
    EXPECT_EQ(completed.size(), 1u);
    EXPECT_TRUE(entry->IsComplete());
  }
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(AnimGlueTest, ListenerMayStartTheNextAnimation) {
  SkeletonAnimation& cat = Player("Cat", "cat");
  cat.SetCompleteListener([&](const TrackEntry& entry) {
    if (entry.Name() == "Jump_Up") cat.SetAnimation("Jump_Down", false, 0.75f);
  });
  cat.SetAnimation("Jump_Up", false, 1);
  // The rise ends on frame 24, and its listener replaces the entry during that same update.
  Frames(24);
  ASSERT_NE(cat.Current(), nullptr);
  EXPECT_EQ(cat.Current()->Name(), "Jump_Down");
  EXPECT_FLOAT_EQ(cat.Current()->TimeScale(), 0.75f);
  EXPECT_EQ(cat.Current()->TrackTime(), 0);  // starts advancing next frame
}

TEST_F(AnimGlueTest, AtTimeScaleZeroOnlyRealTimePlayersAdvance) {
  SkeletonAnimation& gameTime = Player("Cat", "cat", false, "Run");
  SkeletonAnimation& realTime = Player("Hint", "taphint", true, "tap");
  world.clock.timeScale = 0;
  // 30 frames are 0.5 s of real time but no game time at all.
  Frames(30);
  EXPECT_EQ(gameTime.Current()->TrackTime(), 0);
  EXPECT_NEAR(realTime.Current()->TrackTime(), 0.5f, 1e-4f);

  world.clock.timeScale = 1;
  Frames(30);
  // The game-time player gains just the 0.5 s since the clock was released, so frozen time is not
  // made up; the real-time one has run through both halves.
  EXPECT_NEAR(gameTime.Current()->TrackTime(), 0.5f, 1e-4f);
  EXPECT_NEAR(realTime.Current()->TrackTime(), 1.0f, 1e-4f);
}

TEST_F(AnimGlueTest, PlayersAdvanceWhileLiveInCreationOrder) {
  SkeletonAnimation& first = Player("First", "cat");
  SkeletonAnimation& second = Player("Second", "cat");
  std::vector<std::string> order;
  for (SkeletonAnimation* player : {&first, &second})
    player->SetCompleteListener(
        [&, player](const TrackEntry&) { order.push_back(player->GetObject().name); });

  // Off and on again: an inactive player stands still and keeps its place in the order.
  first.SetAnimation("Jump_Up", false, 1);
  // The entry is set before the object goes inactive, so the 12 frames that follow would show as
  // 0.2 s if it still advanced.
  first.GetObject().SetActive(false);
  Frames(12);
  EXPECT_EQ(first.Current()->TrackTime(), 0);
  first.GetObject().SetActive(true);
  second.SetAnimation("Jump_Up", false, 1);
  // Both entries start level and end on the same 24th frame, so the recorded order can only come
  // from the order in which the players are updated.
  Frames(24);
  EXPECT_EQ(order, (std::vector<std::string>{"First", "Second"}));

  // A destroyed player leaves the system; the others carry on.
  world.Destroy(first.GetObject());
  second.SetAnimation("Run", true, 1);
  Frames(10);
  EXPECT_NEAR(second.Current()->TrackTime(), 10 * kFrame, 1e-4f);
}

TEST_F(AnimGlueTest, BadSkeletonIsReportedAtCreationAndPlaysNothing) {
  struct BadCase {
    const char* skeleton;
    const char* says;
  };
  const BadCase cases[] = {
      {"nosuchskeleton", "assets/skeletons/nosuchskeleton.json"},
      {"../scenes/run", "not a skeleton name"},
      {"", "no skeleton set"},
  };
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.skeleton);
    // Cleared for each case, so that the count at the end covers this skeleton alone.
    log.lines.clear();
    // A start animation is asked for as well, which must not add a second line to the one about
    // the skeleton.
    SkeletonAnimation& broken = Player("Broken", c.skeleton, false, "Run");
    EXPECT_TRUE(Contains(log.lines, "Broken/SkeletonAnimation.skeleton", c.says))
        << ::testing::PrintToString(log.lines);
    EXPECT_EQ(broken.SetAnimation("Run", true, 1), nullptr);
    EXPECT_EQ(broken.Current(), nullptr);
    EXPECT_EQ(broken.State(), nullptr);
    EXPECT_TRUE(broken.Pose().draws.empty());
    Frames(2);
    EXPECT_EQ(log.lines.size(), 1u);  // reported once, not every call or frame
  }
}

TEST_F(AnimGlueTest, UnknownAnimationAndSkinNameTheObjectAndLeaveTheTrack) {
  // Built by hand because Player() has no parameter for the skin, which has to be set before
  // Adopt.
  Object& object = world.BuildObject("Cat");
  auto& cat = object.Add<SkeletonAnimation>();
  cat.skeleton = "cat";
  cat.skin = "tartan";
  cat.startAnimation = "Fly";
  world.Adopt(object);
  EXPECT_TRUE(Contains(log.lines, "Cat/SkeletonAnimation.skin", "\"tartan\""));
  EXPECT_TRUE(Contains(log.lines, "Cat/SkeletonAnimation.startAnimation", "\"Fly\""));
  EXPECT_EQ(cat.Current(), nullptr);

  // The bad skin and start animation leave the skeleton itself usable, so a known animation still
  // plays.
  const auto run = cat.SetAnimation("Run", true, 1);
  EXPECT_EQ(cat.SetAnimation("Walk", true, 1), nullptr);
  EXPECT_TRUE(Contains(log.lines, "Cat/SkeletonAnimation", "\"Walk\""));
  EXPECT_EQ(cat.Current(), run);
}

TEST_F(AnimGlueTest, OtherComponentMayPlayBeforeThePlayerIsCreated) {
  // The game component comes first on the object, so its creation runs before the player's.
  struct Starter : Component {
    SkeletonAnimation* player = nullptr;
    // Runs before the player's own creation, so SetAnimation has to work from the skeleton field
    // alone, and that later creation must not drop the entry started here.
    void OnCreate() override {
      player = Get<SkeletonAnimation>();
      player->SetAnimation("Appear", false, 2);
    }
  };
  Object& object = world.BuildObject("Cat");
  auto& starter = object.Add<Starter>();
  object.Add<SkeletonAnimation>().skeleton = "cat";
  world.Adopt(object);
  ASSERT_NE(starter.player->Current(), nullptr);
  EXPECT_EQ(starter.player->Current()->Name(), "Appear");
  Frames(3);
  // Three frames at time scale 2 make 2 * 3/60 = 0.1 s of animation.
  EXPECT_NEAR(starter.player->Current()->TrackTime(), 2 * 3 * kFrame, 1e-4f);
}

TEST_F(AnimGlueTest, SkeletonIsLoadedOncePerName) {
  SkeletonAnimation& a = Player("A", "cat");
  SkeletonAnimation& b = Player("B", "cat");
  // Addresses are compared, not contents: two equal copies of the skeleton would fail.
  EXPECT_EQ(&a.State()->Data(), &b.State()->Data());
}

TEST_F(AnimGlueTest, ContentSetsTheEditorFields) {
  RegisterAnimComponents();
  const auto root = std::filesystem::path(::testing::TempDir()) / "animglue_content";
  std::filesystem::create_directories(root / "scenes");
  // The stream is a temporary that closes at the end of this statement, so the file is complete
  // before the library below reads it.
  std::ofstream(root / "scenes" / "test.json") << R"({"objects": [{"name": "Hint", "components": [
      {"type": "SkeletonAnimation", "skeleton": "cat", "skin": "grey", "startAnimation": "Jump_Up",
       "loop": false, "useRealTime": true}]}]})";
  // This library supplies just the scene; the "cat" skeleton still comes from the shipped assets
  // that the fixture provides to the world.
  ContentLibrary scene(root);
  world.Adopt(scene.BuildScene(world, "test"));
  auto* hint = world.Find("Hint")->Get<SkeletonAnimation>();
  ASSERT_NE(hint->Current(), nullptr);
  EXPECT_EQ(hint->Current()->Name(), "Jump_Up");
  EXPECT_FALSE(hint->Current()->Loop());
  EXPECT_FALSE(hint->State()->CurrentTint().empty());
  // With game time stopped, the 24 frames can finish the 0.4 s jump only if useRealTime was taken
  // from the scene file.
  world.clock.timeScale = 0;
  Frames(24);
  EXPECT_TRUE(hint->Current()->IsComplete());
  EXPECT_TRUE(log.lines.empty()) << ::testing::PrintToString(log.lines);
}

}  // namespace
}  // namespace cp
