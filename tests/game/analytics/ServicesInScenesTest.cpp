#include <gtest/gtest.h>

#include <algorithm>

#include "game/ServicesFixture.h"
#include "runner/GameHarness.h"

namespace catpack::testing {
namespace {

// The services object of the shipped scenes: started once in the home scene, kept across loads, and the
// copy in the run scene gives way to it.
TEST(ServicesInScenesTest, StartOnceAtHomeAndSurviveIntoTheRun) {
  ResetProcessStatics();
  GameHarness::Options options;
  options.assets = CATPACK_SOURCE_DIR "/assets";
  options.services.remote.values =
      cp::RemoteValues{{"InterstitialConfig", R"({"is_first_show_game": 2})"}, {"AttributionConfig", "[]"}};
  {
    GameHarness game(options);
    game.Start(0);
    game.Frames(5);
    ASSERT_TRUE(MyRemoteConfig::isGotAttributionEvent);
    EXPECT_EQ(MyRemoteConfig::myIC.is_first_show_game, 2);
    MyRemoteConfig* first = MyRemoteConfig::myRCInstance;
    game.Start(1);
    game.Frames(3);
    EXPECT_EQ(MyRemoteConfig::myRCInstance, first);
    const auto& objects = game.world.Objects();
    EXPECT_EQ(
        std::count_if(objects.begin(), objects.end(),
                      [](const auto& object) { return object->name == "Services" && !object->Destroying(); }),
        1);
    EXPECT_EQ(game.platform.remoteConfig.FetchCalls(), 1);
    EXPECT_EQ(game.platform.attribution.StartCalls(), 1);
    EXPECT_TRUE(game.platform.ads.Initialized());
  }
  ResetProcessStatics();
}

}  // namespace
}  // namespace catpack::testing
