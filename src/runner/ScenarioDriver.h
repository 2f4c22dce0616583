#pragma once
#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "runner/Scenario.h"
#include "runner/ScenarioTarget.h"

namespace catpack {

// Plays a scenario into a running game: its stored settings and overrides before start, then each step
// before the first frame that starts at or after the step's time. A frontend calls Prepare once before the
// first frame and BeforeFrame(n) before running frame n + 1 (n frames have run).
class ScenarioDriver {
 public:
  // Hears every click step with whether the button could be pressed.
  using ClickObserver = std::function<void(std::string_view name, bool pressed)>;

  explicit ScenarioDriver(const Scenario& scenario);

  void SetClickObserver(ClickObserver observer) { clickObserver = std::move(observer); }

  // Stored settings and overrides. Throws ScenarioError naming the override the content refused.
  void Prepare(ScenarioTarget& target) const;
  void BeforeFrame(ScenarioTarget& target, long framesRun);
  bool Finished(long framesRun) const { return framesRun >= scenario.TotalFrames(); }

 private:
  void Apply(ScenarioTarget& target, const ScenarioStep& step);

  const Scenario& scenario;
  ClickObserver clickObserver;
  std::vector<std::size_t> order;  // step indices by due frame, in the order given within a frame
  std::size_t nextStep = 0;
};

}  // namespace catpack
