/*
 * Takes a snapshot of static state, overwrites six values and checks that Restore brings back what
 * was there before.
 */
#include <gtest/gtest.h>

#include "game/ads/Setup.h"
#include "game/analytics/MyRemoteConfig.h"
#include "game/session/GameSettings.h"
#include "runner/SessionStatics.h"

namespace catpack {
namespace {

// Editor-readable statics and session state that is no field are kept and put back alike.
TEST(SessionStaticsTest, RestorePutsBackEveryKindOfDeclaredStatic) {
  const float bgSpeed = GameSettings::bgSpeed;
  const int startCount = GameSettings::game_start_count;
  const bool initializing = Setup::isSdkInitializing;
  // The snapshot must come before the writes below, or Restore would return to the changed values.
  const SessionStatics statics;

  GameSettings::bgSpeed = bgSpeed + 5;
  GameSettings::game_start_count = startCount + 3;
  GameSettings::fs_show_placement = "end_screen";
  MyRemoteConfig::eventConfigs = std::vector<EventConfig>(2);
  Setup::appKey = "0123456ab";
  // Negating changes the flag whichever way it stood, so a Restore that missed it would be caught.
  Setup::isSdkInitializing = !initializing;
  statics.Restore();

  EXPECT_EQ(GameSettings::bgSpeed, bgSpeed);
  EXPECT_EQ(GameSettings::game_start_count, startCount);
  EXPECT_EQ(GameSettings::fs_show_placement, "");
  EXPECT_FALSE(MyRemoteConfig::eventConfigs.has_value());
  EXPECT_EQ(Setup::appKey, "");
  EXPECT_EQ(Setup::isSdkInitializing, initializing);
}

}  // namespace
}  // namespace catpack
