/*
 * Checks the shipped run scene for the objects and references a run depends on, then the music,
 * effects and vibration managers on the small fixture scene. The managers are reached through
 * static instance pointers, so the tests compare those pointers across a scene load and flip the
 * public switches directly. What was played, vibrated or logged is read back from the recording
 * platform and from a log sink.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/audio/SFXManager.h"
#include "game/audio/VibrationManager.h"
#include "game/session/RunFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"

namespace catpack::testing {
namespace {

// The shipped run scene loads and holds every object the run looks up by name.
TEST(ShippedRunSceneTest, HoldsEveryObjectLookedUpByName) {
  // A plain TEST has no SetUp to do this, and statics set by an earlier test in the same process
  // would otherwise still be there.
  ResetProcessStatics();
  GameHarness::Options options;
  options.assets = CATPACK_SOURCE_DIR "/assets";
  GameHarness game(options);
  game.Start(1);
  for (const char* name : {"GameSettings", "PlayerManager", "Player", "DistanceText", "NumberOfCatsText",
                           "CoinText", "FishText", "BGM_Audio"})
    EXPECT_NE(game.Find(name), nullptr) << name;
  auto* pack = game.Get<PlayerManager>("PlayerManager");
  ASSERT_NE(pack, nullptr);
  EXPECT_EQ(pack->cloneList.size(), 1u);
  EXPECT_NE(pack->shadow, nullptr);
  EXPECT_GE(pack->catTemplates.size(), 4u);
  auto* settings = game.Get<GameSettings>("GameSettings");
  ASSERT_NE(settings, nullptr);
  EXPECT_LT(settings->maxSpeed, 15);
  EXPECT_NE(settings->reviveBtn, nullptr);
  EXPECT_NE(settings->countdownCircle, nullptr);
  EXPECT_NE(BGMManager::bgmInstance, nullptr);
}

class ManagersTest : public RunFixture {
 protected:
  std::vector<std::string> lines;
  int sink = -1;
  // Call it after StartRun when the lines are compared exactly, so that messages from loading are
  // not collected. The sink captures this and must not outlive the fixture.
  void Listen() {
    sink = cp::Log::AddSink([this](cp::LogLevel, std::string_view text) { lines.emplace_back(text); });
  }
  // The sink goes first, while the fixture and the game still exist. A sink of -1 means that
  // Listen was never called.
  void TearDown() override {
    if (sink >= 0) cp::Log::RemoveSink(sink);
    RunFixture::TearDown();
  }
};

// The first managers stay; the copies that come with a later scene remove themselves, switches kept.
TEST_F(ManagersTest, OneLiveInstanceSurvivesSceneLoads) {
  StartRun();
  BGMManager* music = BGMManager::bgmInstance;
  SFXManager* effects = SFXManager::sfxInstance;
  VibrationManager* vibration = VibrationManager::vibrationInstance;
  ASSERT_TRUE(music && effects && vibration);
  // Changed before the reload, so the check below shows that the switch kept its value as well as
  // the pointer.
  effects->sfxToggle = false;
  game->world.LoadScene(1);
  game->Frames(2);
  EXPECT_EQ(BGMManager::bgmInstance, music);
  EXPECT_EQ(SFXManager::sfxInstance, effects);
  EXPECT_EQ(VibrationManager::vibrationInstance, vibration);
  EXPECT_FALSE(SFXManager::sfxInstance->sfxToggle);
  int managers = 0;
  // A copy that is removing itself can still be in the object list, so objects being destroyed are
  // not counted.
  for (auto& object : game->world.Objects())
    if (!object->Destroying() && object->Get<BGMManager>()) ++managers;
  EXPECT_EQ(managers, 1);
  EXPECT_TRUE(music->BGM_Audio->ignoreGlobalPause);
  EXPECT_GE(game->platform.haptics.InitialiseCount(), 1);
}

TEST_F(ManagersTest, SwitchesDecideWhatIsPlayedAndLogged) {
  StartRun();
  Listen();
  BGMManager::bgmInstance->bgmToggle = false;
  BGMManager::bgmInstance->PlayBGM();
  EXPECT_TRUE(BGMManager::bgmInstance->BGM_Audio->IsPaused());
  BGMManager::bgmInstance->bgmToggle = true;
  BGMManager::bgmInstance->PlayBGM();
  EXPECT_TRUE(BGMManager::bgmInstance->BGM_Audio->IsPlaying());
  // The whole list is compared: one line for each PlayBGM call, and nothing else logged in
  // between.
  EXPECT_EQ(lines, (std::vector<std::string>{"bgm stopped", "bgm playing"}));

  VibrationManager::vibrationInstance->vibrationToggle = false;
  VibrationManager::vibrationInstance->Vibrating();
  VibrationManager::vibrationInstance->vibrationToggle = true;
  VibrationManager::vibrationInstance->Vibrating();
  // Two calls but a single entry of 25: the call with the switch off must not reach the haptics at
  // all.
  EXPECT_EQ(game->platform.haptics.Vibrations(), std::vector<int>{25});
  EXPECT_EQ(lines.back(), "Vibrating");

  // Counts over the whole recording, not since the last call, so the expected 0 and then 1 are
  // running totals for the coin clip.
  const auto oneShots = [&] {
    int count = 0;
    for (auto& call : game->platform.audioBackend.Calls())
      count += call.kind == cp::RecordingAudio::Call::Kind::OneShot && call.clip == "coin";
    return count;
  };
  SFXManager::sfxInstance->sfxToggle = false;
  SFXManager::sfxInstance->PlaySFX("coin", 0.1f);
  EXPECT_EQ(oneShots(), 0);
  SFXManager::sfxInstance->sfxToggle = true;
  SFXManager::sfxInstance->PlaySFX("coin", 0.1f);
  EXPECT_EQ(oneShots(), 1);
}

}  // namespace
}  // namespace catpack::testing
