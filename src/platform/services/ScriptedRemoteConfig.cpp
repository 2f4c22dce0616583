#include "platform/services/ScriptedRemoteConfig.h"

namespace cp {

void ScriptedRemoteConfig::CheckDependencies(std::function<void(DependencyStatus)> continuation) {
  poster.Post(
      [continuation = std::move(continuation), status = script.dependencyStatus] { continuation(status); });
}

void ScriptedRemoteConfig::Fetch(std::chrono::seconds, std::function<void(TaskOutcome)> continuation) {
  ++fetchCalls;
  info.lastFetchStatus = LastFetchStatus::Pending;
  const TaskOutcome outcome = script.values ? script.fetchOutcome : TaskOutcome::Failed;
  poster.Post([this, outcome, continuation = std::move(continuation)] {
    info.lastFetchStatus =
        outcome == TaskOutcome::Completed ? LastFetchStatus::Success : LastFetchStatus::Failure;
    info.failureReason =
        outcome == TaskOutcome::Failed ? FetchFailureReason::Error : FetchFailureReason::None;
    if (outcome == TaskOutcome::Completed) {
      fetched = script.values;
      info.fetchTime = script.fetchTime;
    }
    if (script.lastFetch) info = *script.lastFetch;
    continuation(outcome);
  });
}

bool ScriptedRemoteConfig::PutInForce() {
  const bool changed = fetched && *fetched != active;
  if (changed) active = *fetched;
  return changed;
}

void ScriptedRemoteConfig::Activate(std::function<void(bool activated)> continuation) {
  if (script.activationFrames <= 0) {
    // The values are in force at once; only the continuation waits for the next drain.
    const bool changed = PutInForce();
    poster.Post([continuation = std::move(continuation), changed] { continuation(changed); });
    return;
  }
  AfterDrains(script.activationFrames,
              [this, continuation = std::move(continuation)] { continuation(PutInForce()); });
}

void ScriptedRemoteConfig::AfterDrains(int drains, std::function<void()> then) {
  poster.Post([this, drains, then = std::move(then)]() mutable {
    if (drains <= 1) return then();
    AfterDrains(drains - 1, std::move(then));
  });
}

std::string ScriptedRemoteConfig::GetValue(const std::string& key) const {
  const auto found = active.find(key);
  return found == active.end() ? std::string() : found->second;
}

}  // namespace cp
