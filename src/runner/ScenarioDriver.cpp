/*
 * Feeds a scenario into a target in two phases: Prepare hands over settings and overrides, then
 * BeforeFrame applies the steps that have come due. The constructor sorts step indices by due
 * frame, and nextStep walks that order forward only, so a step is applied once.
 */
#include "runner/ScenarioDriver.h"

#include <algorithm>

#include "platform/content/ContentError.h"
#include "runner/JsonMembers.h"

namespace catpack {

ScenarioDriver::ScenarioDriver(const Scenario& scenario) : scenario(scenario) {
  for (std::size_t i = 0; i < scenario.steps.size(); ++i) order.push_back(i);
  // Compares frames, not times, and sorts stably: steps due in the same frame keep their written
  // order even if their times differ.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return scenario.FrameOf(scenario.steps[a].at) < scenario.FrameOf(scenario.steps[b].at);
  });
}

void ScenarioDriver::Prepare(ScenarioTarget& target) const {
  for (auto& [key, value] : scenario.prefs) target.SeedSetting(key, value);
  for (auto& change : scenario.overrides) {
    try {
      target.AddOverride(change.object, change.component, change.field, change.value);
    } catch (const cp::ContentError& error) {
      // Rethrown so that the message names the override's member in the scenario.
      JsonMembers::Fail(scenario.source, change.member, error.what());
    }
  }
}

void ScenarioDriver::BeforeFrame(ScenarioTarget& target, long framesRun) {
  // With <=, a step whose frame has already passed is still applied, not lost.
  while (nextStep < order.size() && scenario.FrameOf(scenario.steps[order[nextStep]].at) <= framesRun)
    Apply(target, scenario.steps[order[nextStep++]]);
}

void ScenarioDriver::Apply(ScenarioTarget& target, const ScenarioStep& step) {
  using Kind = ScenarioStep::Kind;
  switch (step.kind) {
    case Kind::Click: {
      const bool pressed = target.Click(step.click);
      // A button that could not be pressed does not stop the run; the result only goes to the
      // observer, if one is set.
      if (clickObserver) clickObserver(step.click, pressed);
      return;
    }
    case Kind::TouchDown:
      return target.TouchDown(step.finger, step.position);
    case Kind::TouchMove:
      return target.TouchMove(step.finger, step.position);
    case Kind::TouchUp:
      return target.TouchUp(step.finger, step.position);
    case Kind::TouchCancel:
      return target.TouchCancel(step.finger);
    case Kind::Tap:
      return target.Tap(step.finger, step.position);
    case Kind::Key:
      return target.Press(step.key);
  }
}

}  // namespace catpack
