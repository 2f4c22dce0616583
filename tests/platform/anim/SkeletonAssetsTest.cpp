/*
 * Parses the skeleton files under assets/skeletons and checks that they hold what a table asks of
 * them. Each row names a file and its animations: the file is loaded, each name is looked up and
 * must last longer than zero, and the first animation is then run through an AnimationState until
 * it has something to draw. A second test compares the cat's skins by their fur colour.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonJson.h"

namespace cp {
namespace {

// The animation names the game's components play on each skeleton.
struct Expected {
  const char* file;
  // Must hold at least one name, since the test plays front() of it.
  std::vector<std::string> animations;
};

const Expected kSkeletons[] = {
    {"cat", {"Run", "Jump_Up", "Jump_Down", "die", "Appear", "Idle"}},
    {"bomb", {"idle", "explode"}},
    {"drone", {"idle", "explode"}},
    {"scooter", {"idle", "explode"}},
    {"coin", {"spin"}},
    {"fish", {"idle", "collect"}},
    {"catbox", {"idle", "break"}},
    {"catbin", {"idle", "break"}},
    {"catcage", {"idle", "break"}},
    {"taphint", {"tapAppear", "tap", "tapEnd"}},
    {"tapholdhint", {"tapHoldAppear", "tapHold", "tapHoldEnd"}},
};

TEST(SkeletonAssets, EverySkeletonLoadsWithItsAnimations) {
  for (const Expected& expected : kSkeletons) {
    SCOPED_TRACE(expected.file);
    const SkeletonJson::Result loaded = SkeletonJson::LoadFile(
        std::string(CATPACK_SOURCE_DIR) + "/assets/skeletons/" + expected.file + ".json");
    // Ends the whole test at the first file that fails to load, because loaded.data is used right
    // after.
    ASSERT_TRUE(loaded) << loaded.error;
    for (const std::string& name : expected.animations) {
      const Animation* animation = loaded.data->FindAnimation(name);
      ASSERT_NE(animation, nullptr) << name;
      EXPECT_GT(animation->duration, 0) << name;
    }
    AnimationState state(loaded.data);
    state.SetAnimation(expected.animations.front(), true, 1);
    state.Update(0.1f);
    EXPECT_FALSE(state.Pose().draws.empty());
  }
}

TEST(SkeletonAssets, CatCoatsDiffer) {
  const SkeletonJson::Result cat =
      SkeletonJson::LoadFile(std::string(CATPACK_SOURCE_DIR) + "/assets/skeletons/cat.json");
  ASSERT_TRUE(cat) << cat.error;
  ASSERT_GE(cat.data->skins.size(), 4u);
  std::vector<Color> furs;
  for (const auto& [name, tint] : cat.data->skins) {
    ASSERT_TRUE(tint.contains("fur")) << name;
    // Compares with the furs seen so far, so every pair meets once: four skins make 0 + 1 + 2 + 3
    // = 6 comparisons.
    for (const Color& other : furs) EXPECT_NE(tint.at("fur"), other) << name;
    furs.push_back(tint.at("fur"));
  }
}

}  // namespace
}  // namespace cp
