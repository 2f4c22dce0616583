#pragma once
#include <filesystem>
#include <memory>
#include <ostream>

#include "platform/services/RecordingAnalytics.h"
#include "platform/services/RecordingAttribution.h"
#include "runner/GameHarness.h"
#include "runner/HarnessTarget.h"
#include "runner/Scenario.h"
#include "runner/ScenarioDriver.h"
#include "runner/TraceWriter.h"
#include "runner/WatchReader.h"

namespace catpack {

// The harness a scenario asks for: its services, seed, frame rate and language.
GameHarness::Options HarnessOptions(const Scenario& scenario);

// One scenario played headless on the game harness with a fixed clock, writing the trace as things happen.
// Construction checks the scenario against the content and applies its settings and overrides (throws
// ScenarioError); Run plays it (content errors of scenes built on the way are thrown as cp::ContentError).
class SimSession {
 public:
  SimSession(const Scenario& scenario, std::ostream& trace, std::filesystem::path assets = {});
  ~SimSession();
  SimSession(const SimSession&) = delete;
  SimSession& operator=(const SimSession&) = delete;

  void Run();
  GameHarness& Harness() { return *harness; }

 private:
  void WireTrace();
  void Start();
  void RunFrame();
  void MaybeWriteState();

  const Scenario& scenario;
  std::unique_ptr<GameHarness> harness;
  TraceWriter writer;
  cp::RecordingAnalytics analytics;
  cp::RecordingAttribution attribution;
  HarnessTarget target;
  ScenarioDriver driver;
  WatchReader watch;
  int logSink = -1;
  long framesRun = 0;
  long nextStateIndex = 1;  // the state line due at nextStateIndex * every seconds
};

}  // namespace catpack
