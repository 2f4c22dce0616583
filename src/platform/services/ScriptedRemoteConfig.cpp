/*
 * Plays back the script: outcomes are settled when a method is called, and continuations wait in
 * the main-thread queue. A fetch fills `fetched` when its continuation is drained, and Activate
 * then moves those values into force.
 */
#include "platform/services/ScriptedRemoteConfig.h"

namespace cp {

void ScriptedRemoteConfig::CheckDependencies(std::function<void(DependencyStatus)> continuation) {
  poster.Post(
      [continuation = std::move(continuation), status = script.dependencyStatus] { continuation(status); });
}

void ScriptedRemoteConfig::Fetch(std::chrono::seconds, std::function<void(TaskOutcome)> continuation) {
  ++fetchCalls;
  info.lastFetchStatus = LastFetchStatus::Pending;
  // Without scripted values even a scripted Cancelled becomes Failed.
  const TaskOutcome outcome = script.values ? script.fetchOutcome : TaskOutcome::Failed;
  poster.Post([this, outcome, continuation = std::move(continuation)] {
    // State is updated before the continuation runs, so Info and Activate called from inside it
    // see this fetch.
    info.lastFetchStatus =
        outcome == TaskOutcome::Completed ? LastFetchStatus::Success : LastFetchStatus::Failure;
    info.failureReason =
        outcome == TaskOutcome::Failed ? FetchFailureReason::Error : FetchFailureReason::None;
    if (outcome == TaskOutcome::Completed) {
      fetched = script.values;
      info.fetchTime = script.fetchTime;
    }
    continuation(outcome);
  });
}

void ScriptedRemoteConfig::Activate(std::function<void(bool activated)> continuation) {
  // Takes effect at the call, and just the report is queued; called before the fetch's
  // continuation has run, it still compares the older values.
  const bool changed = fetched && *fetched != active;
  if (changed) active = *fetched;
  poster.Post([continuation = std::move(continuation), changed] { continuation(changed); });
}

std::string ScriptedRemoteConfig::GetValue(const std::string& key) const {
  const auto found = active.find(key);
  return found == active.end() ? std::string() : found->second;
}

}  // namespace cp
