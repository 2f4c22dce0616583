#pragma once
#include "app/DesktopPlatform.h"
#include "app/PlaySession.h"
#include "platform/content/ContentLibrary.h"
#include "platform/ui/TextTable.h"

namespace catpack {

// The game as the player plays it: the desktop platform's real services, the home scene first.
class LiveSession : public PlaySession {
 public:
  // `assets`: the asset folder; `locale`: the language of the texts shown ("zh", "en_GB", ...).
  LiveSession(const std::filesystem::path& assets, const std::filesystem::path& dataDir,
              const std::string& locale);
  ~LiveSession() override;

  cp::World& World() override { return world; }
  cp::AnimationSystem& Animation() override { return platform.animation; }
  cp::TestAdsMediation& Ads() override { return platform.ads; }
  double AdSeconds() const override { return platform.config.testAds.adSeconds; }
  cp::Input* PlayerInput() override { return &platform.input; }
  double Step(double realSeconds) override;
  bool Finished() const override { return false; }
  // The app went to the background or came back (a hidden browser tab): the app pause path.
  void SetBackground(bool inBackground) { platform.SetBackground(inBackground); }
  void OpenAudio() override { platform.OpenAudio(); }

 private:
  cp::World world;
  cp::DesktopPlatform platform;
  cp::ContentLibrary content;
  cp::TextTable texts;
};

}  // namespace catpack
