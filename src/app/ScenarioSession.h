#pragma once
#include <memory>

#include "app/Mixer.h"
#include "app/PlaySession.h"
#include "runner/GameHarness.h"
#include "runner/HarnessTarget.h"
#include "runner/Scenario.h"
#include "runner/ScenarioDriver.h"

namespace catpack {

// A scenario (the `catpack sim` format) played on the headless game with its fixed clock, one scenario
// frame per window frame, so what the window shows is exactly what `catpack sim` traces. The effects and
// music the game asks for are played on the mixer.
class ScenarioSession : public PlaySession {
 public:
  // Throws ScenarioError for a bad scenario, cp::ContentError for content the scenario names wrongly.
  // `lang` overrides the scenario's language when not empty.
  ScenarioSession(const std::filesystem::path& file, const std::string& lang, cp::Mixer& mixer);
  ~ScenarioSession() override;

  cp::World& World() override { return harness->world; }
  cp::AnimationSystem& Animation() override { return harness->platform.animation; }
  cp::TestAdsMediation& Ads() override { return harness->platform.ads; }
  double AdSeconds() const override { return scenario.services.adSeconds; }
  cp::Input* PlayerInput() override { return nullptr; }
  double Step(double realSeconds) override;
  bool Finished() const override { return driver.Finished(framesRun); }
  void OpenAudio() override;

 private:
  void PlayThroughMixer(cp::Mixer& mixer);

  cp::Mixer& mixer;
  Scenario scenario;
  std::unique_ptr<GameHarness> harness;
  HarnessTarget target;
  ScenarioDriver driver;
  long framesRun = 0;
  int logSink = -1;
};

}  // namespace catpack
