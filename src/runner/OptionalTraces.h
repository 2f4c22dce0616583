#pragma once
#include "platform/core/EngineSystem.h"
#include "platform/headless/HeadlessPlatform.h"
#include "runner/Scenario.h"
#include "runner/TraceWriter.h"

namespace catpack {

// Writes the trace kinds a scenario asks for beyond the default ones: each touch as a frame sees it, the
// animations players start and the animator triggers set, changes of the time scale (seen at the input step,
// after physics, after the frame callbacks and at the frame's end), app pauses, and the templates spawned and
// objects destroyed. Add it to the world as a system after the platform's systems.
class OptionalTraces : public cp::EngineSystem {
 public:
  OptionalTraces(const Scenario& scenario, TraceWriter& writer, cp::HeadlessPlatform& platform);

  void OnInput(cp::World& world) override;
  void OnPhysicsDone(cp::World& world) override { SeeTimeScale(world); }
  void OnCallbacksDone(cp::World& world) override { SeeTimeScale(world); }
  void OnFrameEnd(cp::World& world) override { SeeTimeScale(world); }
  void OnSpawned(cp::World& world, cp::Object& root, const cp::Template& source) override;
  void OnDestroying(cp::World& world, cp::Object& root) override;

  // After each step of the platform (a frame, or a frame the app spent paused) and after scripted clicks.
  void AfterStep(cp::World& world);

 private:
  void SeeTimeScale(const cp::World& world);

  const Scenario& scenario;
  TraceWriter& writer;
  cp::HeadlessPlatform& platform;
  float timeScale = 1;
  bool appPaused = false;
};

}  // namespace catpack
