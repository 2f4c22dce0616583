#pragma once
#include "app/DesktopPlatform.h"
#include "app/PlaySession.h"
#include "platform/content/ContentLibrary.h"

namespace catpack {

// The game as the player plays it: the desktop platform's real services, the home scene first.
class LiveSession : public PlaySession {
 public:
  explicit LiveSession(const std::filesystem::path& dataDir);
  ~LiveSession() override;

  cp::World& World() override { return world; }
  cp::AnimationSystem& Animation() override { return platform.animation; }
  cp::TestAdsMediation& Ads() override { return platform.ads; }
  double AdSeconds() const override { return platform.config.testAds.adSeconds; }
  cp::Input* PlayerInput() override { return &platform.input; }
  double Step(double realSeconds) override;
  bool Finished() const override { return false; }
  void OpenAudio() override { platform.OpenAudio(); }

 private:
  cp::World world;
  cp::DesktopPlatform platform;
  cp::ContentLibrary content;
};

}  // namespace catpack
