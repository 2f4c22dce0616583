#pragma once
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/content/ContentLibrary.h"
#include "platform/core/EngineSystem.h"
#include "runner/Scenario.h"
#include "runner/TraceWriter.h"

namespace catpack {

// Reads a scenario's watched values from the running game (see ScenarioWatch): a field or a property of the
// objects a target picks (null while there is none; a list for "[*]"), a static field, or an engine value.
// Lists give their length. Watches read at a point inside the frame are sampled there by the frame loop
// (add the reader as a system) and reported as last sampled; the others are read when Read is called.
class WatchReader : public cp::EngineSystem {
 public:
  WatchReader(const std::vector<ScenarioWatch>& watch, const cp::World& world,
              const cp::ContentLibrary& content);

  TraceWriter::StateValues Read() const;
  // Whether any watch is read inside the frame, so the reader must be added as a system.
  bool SamplesInFrame() const;

  void OnPhysicsDone(cp::World& world) override { Sample(WatchPoint::Physics); }
  void OnCallbacksDone(cp::World& world) override { Sample(WatchPoint::Callbacks); }

 private:
  void Sample(WatchPoint point);
  nlohmann::json ReadOne(const ScenarioWatch& item) const;
  nlohmann::json ReadEngine(const ScenarioWatch& item) const;
  nlohmann::json ReadOn(const ScenarioWatch& item, cp::Object* object) const;
  std::vector<cp::Object*> Pick(const WatchTarget& target) const;

  const std::vector<ScenarioWatch>& watch;
  const cp::World& world;
  const cp::ContentLibrary& content;
  std::vector<nlohmann::json> samples;  // per watch, the last value read inside a frame
};

}  // namespace catpack
