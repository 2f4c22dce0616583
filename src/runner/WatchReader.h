#pragma once
#include <vector>

#include "platform/content/ContentLibrary.h"
#include "runner/Scenario.h"
#include "runner/TraceWriter.h"

namespace catpack {

// Reads a scenario's watched values from the running game: a field of the named component on the first
// active object of that name (null while there is none), or a static field. Lists give their length.
class WatchReader {
 public:
  WatchReader(const std::vector<ScenarioWatch>& watch, const cp::World& world,
              const cp::ContentLibrary& content)
      : watch(watch), world(world), content(content) {}

  TraceWriter::StateValues Read() const;

 private:
  nlohmann::json ReadOne(const ScenarioWatch& item) const;

  const std::vector<ScenarioWatch>& watch;
  const cp::World& world;
  const cp::ContentLibrary& content;
};

}  // namespace catpack
