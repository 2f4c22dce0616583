#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonJson.h"
#include "support/ErrorLog.h"

namespace cp {
namespace {

// Two bones, one slot; "Swing" loops over 0.5 s, "Hop" lasts 0.4 s and moves the tip up by 2.
constexpr const char* kSkeleton = R"({
  "bones": [{"name": "root"}, {"name": "tip", "parent": "root", "x": 1}],
  "slots": [{"name": "dot", "bone": "tip", "color": "#808080", "tint": "fur",
             "shape": {"type": "circle", "radius": 0.5}}],
  "skins": {"ginger": {"fur": "#ff0000"}},
  "animations": {
    "Swing": {"duration": 0.5, "bones": {"root": {"rotate": [{"time": 0, "value": 0}, {"time": 0.5, "value": 90}]}}},
    "Hop": {"bones": {"tip": {"translate": [{"time": 0, "y": 0}, {"time": 0.4, "y": 2}]}}}
  }
})";

class AnimationStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SkeletonJson::Result loaded = SkeletonJson::Parse(kSkeleton, "test.json");
    ASSERT_TRUE(loaded) << loaded.error;
    state = std::make_unique<AnimationState>(loaded.data);
    state->SetCompleteListener([this](const TrackEntry& entry) { completed.push_back(entry.Name()); });
  }

  void Frames(int count, float delta = 0.01f) {
    for (int i = 0; i < count; ++i) state->Update(delta);
  }

  std::unique_ptr<AnimationState> state;
  std::vector<std::string> completed;
};

TEST_F(AnimationStateTest, LoopingEntryCompletesOncePerCycle) {
  state->SetAnimation("Swing", true, 1);
  Frames(49);
  EXPECT_TRUE(completed.empty());
  Frames(1);
  EXPECT_EQ(completed, std::vector<std::string>{"Swing"});
  Frames(100);
  EXPECT_EQ(completed.size(), 3u);
  // One long step over two more cycles still reports each of them.
  state->Update(1.0f);
  EXPECT_EQ(completed.size(), 5u);
}

TEST_F(AnimationStateTest, TimeScaleBelongsToEachEntry) {
  const std::shared_ptr<TrackEntry> fast = state->SetAnimation("Swing", true, 10);
  ASSERT_TRUE(fast);
  EXPECT_EQ(fast->TimeScale(), 10);
  state->Update(0.05f);  // 0.5 s of animation at ten times speed
  EXPECT_EQ(completed.size(), 1u);

  const std::shared_ptr<TrackEntry> slow = state->SetAnimation("Hop", false, 0.5f);
  EXPECT_EQ(slow->TimeScale(), 0.5f);
  EXPECT_EQ(fast->TimeScale(), 10);
  Frames(79);
  EXPECT_EQ(completed.size(), 1u);
  Frames(1);  // 0.8 s at half speed = the whole 0.4 s
  EXPECT_EQ(completed.back(), "Hop");
  // Changing the entry's scale after the start takes effect at once.
  state->SetAnimation("Swing", true, 1)->SetTimeScale(2);
  state->Update(0.25f);
  EXPECT_EQ(completed.back(), "Swing");
}

TEST_F(AnimationStateTest, NonLoopingEntryCompletesOnceAndHoldsItsLastFrame) {
  int ownCompletions = 0;
  state->SetAnimation("Hop", false, 1)->SetCompleteListener([&](const TrackEntry&) { ++ownCompletions; });
  Frames(200);
  EXPECT_EQ(ownCompletions, 1);
  EXPECT_EQ(completed, std::vector<std::string>{"Hop"});
  EXPECT_TRUE(state->Current()->IsComplete());
  const SkeletonPose pose = state->Pose();
  EXPECT_NEAR(pose.bones[1].y, 2, 1e-5f);
}

TEST_F(AnimationStateTest, ListenerThatStartsAnotherAnimationEndsTheOldOnesEvents) {
  // As a jump does: when the rise completes, switch to the fall.
  state->SetCompleteListener([this](const TrackEntry& entry) {
    completed.push_back(entry.Name());
    if (entry.Name() == "Swing") state->SetAnimation("Hop", false, 1);
  });
  state->SetAnimation("Swing", true, 1);
  state->Update(1.6f);  // spans three cycles, but the first completion replaces the entry
  EXPECT_EQ(completed, std::vector<std::string>{"Swing"});
  EXPECT_EQ(state->Current()->Name(), "Hop");
  EXPECT_EQ(state->Current()->TrackTime(), 0);
  state->Update(0.4f);
  EXPECT_EQ(completed.back(), "Hop");
}

TEST_F(AnimationStateTest, UnknownAnimationLogsAndKeepsTheTrack) {
  test::ErrorLog errors;
  const std::shared_ptr<TrackEntry> swing = state->SetAnimation("Swing", true, 1);
  EXPECT_EQ(state->SetAnimation("Jump_Upp", false, 1), nullptr);
  EXPECT_EQ(state->Current(), swing);
  ASSERT_EQ(errors.lines.size(), 1u);
  EXPECT_EQ(errors.lines[0], "test.json: unknown animation \"Jump_Upp\"");
}

TEST_F(AnimationStateTest, PoseChainsBoneTransformsAndAppliesTint) {
  state->SetAnimation("Swing", true, 1);
  state->Update(0.5f - 1e-4f);  // the root has turned by almost 90 degrees
  SkeletonPose pose = state->Pose();
  EXPECT_NEAR(pose.bones[1].x, 0, 1e-3f);  // the tip, one unit along the root, now points up
  EXPECT_NEAR(pose.bones[1].y, 1, 1e-3f);
  ASSERT_EQ(pose.draws.size(), 1u);
  EXPECT_EQ(pose.draws[0].color, Color::Parse("#808080"));  // no tint set yet

  ASSERT_TRUE(state->UseSkin("ginger"));
  pose = state->Pose();
  EXPECT_NEAR(pose.draws[0].color.r, 128 / 255.0f, 1e-5f);
  EXPECT_EQ(pose.draws[0].color.g, 0);
  EXPECT_FALSE(state->UseSkin("tabby"));
}

}  // namespace
}  // namespace cp
