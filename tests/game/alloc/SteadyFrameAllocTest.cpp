// A frame of the run that builds and destroys no object takes nothing from the general heap. This binary
// counts every operator new, so the test sees allocations anywhere in the frame: game code, engine, physics.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <new>

#include "game/FreshStatics.h"
#include "game/GameScenes.h"
#include "game/player/PlayerManager.h"
#include "platform/core/Routine.h"
#include "platform/core/Template.h"
#include "platform/haptics/RecordingHaptics.h"
#include "platform/services/RecordingAnalytics.h"
#include "platform/storage/MemoryStoredSettings.h"
#include "platform/ui/Image.h"
#include "runner/AutoplayRun.h"
#include "runner/GameHarness.h"
#include "support/CountingNew.h"
#include "support/SteadyFrames.h"

using counting::allocations;

namespace catpack {
namespace {

// The run scene on a flat course of start parts, so that the pack runs on without losses or game over.
class FlatRun {
 public:
  FlatRun() : game(Options()) {
    testing::ResetProcessStatics();
    game.platform.settings.Seed("IgnoreTutorialLevel", 1);
    game.world.SetSceneBuilder(GameScenes(game.content, &flat));
    game.RequestRunFromHome();
    game.Frames(2);
  }

  static GameHarness::Options Options() {
    GameHarness::Options options;
    options.assets = CATPACK_SOURCE_DIR "/assets";
    return options;
  }

  GameHarness game;
  const cp::Template& flat = game.content.GetTemplate("LevelPart_Start");
};

TEST(SteadyFrameAllocTest, RunFramesThatBuildNothingTakeNoHeapMemory) {
  FlatRun run;
  auto* pack = run.game.Get<PlayerManager>("PlayerManager");
  ASSERT_NE(pack, nullptr);
  for (int i = 0; i < 4; ++i) pack->GetObject().StartRoutine(pack->SpawnOneCat());
  run.game.Seconds(10);  // the cats arrive; buffers reach the size the course needs
  ASSERT_EQ(pack->cloneList.size(), 5u);

  counting::SteadyFrames steady(allocations);
  for (int frame = 0; frame < 1200; ++frame) {
    steady.Before(run.game.world);
    run.game.Frames(1);
    steady.After(run.game.world);
  }
  EXPECT_GT(steady.frames, 600);
  EXPECT_EQ(steady.allocated, 0) << "allocations over " << steady.frames << " steady frames";
  EXPECT_EQ(pack->cloneList.size(), 5u);
}

// Real play: the planning bot taps and holds, the pack collects coins and fish, breaks containers, loses
// cats, the panels come up after each game and the bot plays again; animations and tweens run throughout.
// The bot's own thinking between frames is not counted.
TEST(SteadyFrameAllocTest, RealPlayFramesThatBuildNothingTakeNoHeapMemory) {
  testing::ResetProcessStatics();
  constexpr int kFps = 60;
  counting::SteadyFrames steady(allocations, 30 * kFps);  // half a minute of warm-up
  AutoplayRun::Options options;
  options.fps = kFps;
  options.assets = FlatRun::Options().assets;
  // Its first game ends within the three minutes with glibc's maths and with the browser's (which differ in
  // the last bits, so the bot's games differ): the panels come up, the bot plays again.
  options.seed = 60;
  options.untilTimeUp = true;
  options.maxSeconds = 180;
  options.beforeFrame = [&](const cp::World& world) { steady.Before(world); };
  options.afterFrame = [&](const cp::World& world) { steady.After(world); };
  const AutoplayRun::Result result = AutoplayRun(options).Play();

  EXPECT_GT(result.coins, 0);
  EXPECT_GT(result.fish, 0);
  EXPECT_GT(result.peakPack, 1u);
  EXPECT_GE(result.games, 1) << "a game over and its panels";
  EXPECT_GT(steady.frames, 2000);
  // Every one of them: sounds, vibrations, ad callbacks and analytics, the connection check, log lines and a
  // first best score included.
  EXPECT_EQ(steady.allocating, 0) << steady.allocated << " allocations in " << steady.allocating << " of "
                                  << steady.frames << " steady frames";
}

// A routine whose frame is of a size not seen before (one that first starts late in play) takes its frame
// from the room the pool already holds, not from the heap.
template <std::size_t N>
cp::Routine KeepRoom() {
  std::array<volatile char, N> room{};
  co_await cp::NextFrame();
  room[0] = 1;
}

TEST(SteadyFrameAllocTest, TheFirstRoutineOfANewFrameSizeTakesNoHeapMemory) {
  { const cp::Routine first = KeepRoom<8>(); }
  const long before = allocations;
  { const cp::Routine a = KeepRoom<700>(), b = KeepRoom<1500>(), c = KeepRoom<2500>(); }
  EXPECT_EQ(allocations - before, 0);
}

// Panels set their icons every frame; setting the one shown must not copy the name (a long name would
// take heap memory on every platform, a short one where strings keep only a few characters inline).
TEST(SteadyFrameAllocTest, SettingTheSpriteAnImageShowsCopiesNothing) {
  cp::World world;
  auto& image = world.NewObject("Icon").Add<cp::Image>();
  const std::string name = "Settings_sound_on_icon_with_a_long_name";
  image.SetSprite(name);
  const long before = allocations;
  for (int i = 0; i < 10; ++i) image.SetSprite(name);
  EXPECT_EQ(allocations - before, 0);
  image.SetSprite("Settings_sound_off");
  EXPECT_EQ(image.sprite, "Settings_sound_off");
}

// A first best score writes keys that were never stored; the first few new keys of a session, long ones
// too, go into entries made ahead.
TEST(SteadyFrameAllocTest, FirstWritesOfNewStoredKeysTakeNoHeapMemory) {
  cp::MemoryStoredSettings settings;
  const long before = allocations;
  settings.SetFloat("CurrentHighestScore", 12.5f);
  settings.SetInt("AKeyLongerThanAnyStringKeepsInline", 3);
  settings.SetFloat("CurrentHighestScore", 13.0f);
  EXPECT_EQ(allocations - before, 0);
  EXPECT_FLOAT_EQ(settings.GetFloat("CurrentHighestScore"), 13.0f);
  EXPECT_EQ(settings.GetInt("AKeyLongerThanAnyStringKeepsInline"), 3);
  EXPECT_EQ(settings.All().size(), 2u);
}

// A recorder of a long headless run keeps its first entries and takes nothing for the rest.
TEST(SteadyFrameAllocTest, ARecorderPastItsKeptEntriesTakesNoHeapMemory) {
  cp::RecordingHaptics haptics;
  const long before = allocations;
  for (std::size_t i = 0; i < cp::RecordingHaptics::kKept + 10; ++i) haptics.Vibrate(int(i));
  EXPECT_EQ(allocations - before, 0);
  ASSERT_EQ(haptics.Vibrations().size(), cp::RecordingHaptics::kKept);
  EXPECT_EQ(haptics.Vibrations().front(), 0);
  EXPECT_EQ(haptics.Vibrations().back(), int(cp::RecordingHaptics::kKept) - 1);
}

// Records with long texts and parameters, events and properties in turn: once one of each has made the
// record's room, reporting takes nothing, and the recorder still gives back every record as it was.
TEST(SteadyFrameAllocTest, ReportingToTheAnalyticsRecorderTakesNoHeapMemory) {
  using Kind = cp::AnalyticsRecord::Kind;
  cp::RecordingAnalytics analytics;
  const std::string name = "ad_impression_with_a_long_name";
  const cp::AnalyticsParams params{{"ad_unit_name_long", "an_ad_unit_with_a_long_name"}, {"value", "0.006"}};
  analytics.LogEvent(name, params);
  analytics.SetUserProperty("connection_state", "online_and_well");
  const long before = allocations;
  for (int i = 0; i < 10; ++i) {
    analytics.SetUserProperty("connection_state", "online_and_well");
    analytics.LogEvent(name, params);
  }
  EXPECT_EQ(allocations - before, 0);
  const auto& records = analytics.Records();
  ASSERT_EQ(records.size(), 22u);
  EXPECT_EQ(records[1], (cp::AnalyticsRecord{Kind::UserProperty, "connection_state", {}, "online_and_well"}));
  EXPECT_EQ(records.back(), (cp::AnalyticsRecord{Kind::Event, name, params, {}}));
}

}  // namespace
}  // namespace catpack
