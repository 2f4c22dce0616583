#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

#include "game/FreshStatics.h"
#include "game/ServicesFixture.h"
#include "game/analytics/MyRemoteConfig.h"
#include "game/player/PlayerManager.h"
#include "game/session/GameSettings.h"
#include "game/session/RunFixture.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "runner/GameHarness.h"

namespace catpack::testing {

// Remote values that open the analytics gate; pacing that never tries an interstitial in these tests.
inline const char* kQuietPacing = R"({"is_first_show_game":100,"is_show_after_game":2,"time_interval":60})";
inline const char* kHomeScreenRule =
    R"([{"eventName":"home_screen","paramName":"","paramValue":"","comparisonMethod":"","eventToken":"t0k3n1","attributionEventName":"home"}])";

// The shipped home and run scenes in a headless game, with every service scripted.
class FlowFixture : public ::testing::Test {
 protected:
  void SetUp() override { ResetProcessStatics(); }
  void TearDown() override { ShutDown(); }

  // Ends the game. Every error line it logged is a fault of the scenes or the code.
  void ShutDown() {
    if (!game) return;
    for (const auto& [level, line] : game->log)
      if (level == cp::LogLevel::Error) ADD_FAILURE() << "logged: " << line;
    game.reset();
  }

  // A new app start on the shipped assets; `remote` false leaves the remote values unreachable.
  void Launch(cp::HeadlessOptions services = {}, bool remote = true) {
    if (remote && !services.remote.values)
      services.remote.values =
          cp::RemoteValues{{"InterstitialConfig", kQuietPacing}, {"AttributionConfig", kHomeScreenRule}};
    ShutDown();
    GameHarness::Options options;
    options.assets = CATPACK_SOURCE_DIR "/assets";
    options.services = services;
    game = std::make_unique<GameHarness>(options);
  }
  // App start on the home screen, settled for a moment (the remote values arrive).
  void StartHome(cp::HeadlessOptions services = {}) {
    Launch(services);
    game->Start(0);
    game->Seconds(0.5f);
  }
  // From the home screen into a run, with the tutorial marked done so the run is the normal course.
  void StartRun(cp::HeadlessOptions services = {}) {
    StartHome(services);
    game->platform.settings.SetInt("IgnoreTutorialLevel", 1);
    ASSERT_TRUE(game->Click("PlayButton"));
    game->Frames(2);
    ASSERT_EQ(game->world.SceneIndex(), 1);
    Refresh();
  }
  void Refresh() {
    settings = game->Get<GameSettings>("GameSettings");
    pack = game->Get<PlayerManager>("PlayerManager");
  }
  // Every cat drops out of the world; the pack is empty after the next frame.
  void DropEveryCat() {
    for (cp::Object* cat : pack->cloneList) cat->SetPosition({-8, -13});
  }
  // Runs frames until `done` holds or `limit` seconds have gone; the seconds it took.
  template <class Done>
  float RunUntil(Done done, float limit = 20) {
    float elapsed = 0;
    while (!done() && elapsed < limit) {
      game->Frames(1);
      elapsed += game->FrameSeconds();
    }
    return elapsed;
  }
  // Presses a button the way a finger does: down on its centre, up a frame later. The press fires in the
  // input step of a frame, before that frame's routines run (Click fires between frames).
  bool Touch(std::string_view name) {
    auto* rect = game->Get<cp::RectTransform>(name);
    if (!rect) return false;
    const cp::Vec2 centre = rect->ScreenRect().Centre();
    game->TouchDown(centre);
    game->Frames(1);
    game->TouchUp(centre);
    game->Frames(1);
    return true;
  }
  bool Active(std::string_view name) const { return game->Find(name) != nullptr; }
  std::string SpriteOf(std::string_view name) const {
    auto* image = game->Get<cp::Image>(name);
    return image ? image->sprite : "<none>";
  }
  long EventCount(std::string_view name) const {
    const auto& records = game->platform.analytics.Records();
    return std::count_if(records.begin(), records.end(), [&](const auto& r) { return r.name == name; });
  }
  long ButtonSounds() const {
    const auto& calls = game->platform.audioBackend.Calls();
    return std::count_if(calls.begin(), calls.end(), [](const auto& call) {
      return call.kind == cp::RecordingAudio::Call::Kind::OneShot && call.clip == "button";
    });
  }
  float TimeScale() const { return game->world.clock.timeScale; }

  std::unique_ptr<GameHarness> game;
  GameSettings* settings = nullptr;
  PlayerManager* pack = nullptr;
};

}  // namespace catpack::testing
