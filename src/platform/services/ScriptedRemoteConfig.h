#pragma once
#include <optional>

#include "platform/core/ContinuationQueue.h"
#include "platform/services/RemoteConfig.h"
#include "platform/services/RemoteSource.h"

namespace cp {

// What a scripted remote configuration does.
struct RemoteScript {
  std::optional<RemoteValues> values;  // the server's values; absent: every fetch fails
  DependencyStatus dependencyStatus = DependencyStatus::Available;
  TaskOutcome fetchOutcome = TaskOutcome::Completed;
  ConfigInfo::Time fetchTime = ConfigInfo::Time(std::chrono::seconds(1704067200));  // 2024-01-01 00:00:00
};

// Remote configuration for headless runs and tests: no threads, results as scripted. Continuations are
// posted to the main-thread queue, so they run at its next drain, as with the real service; those still
// queued when this is destroyed are dropped.
class ScriptedRemoteConfig : public RemoteConfig {
 public:
  ScriptedRemoteConfig(ContinuationQueue& mainThread, RemoteScript script)
      : poster(mainThread), script(std::move(script)) {}

  void CheckDependencies(std::function<void(DependencyStatus)> continuation) override;
  // A completed fetch reports success; a failed one failure with reason error; a cancelled one failure with
  // no reason.
  void Fetch(std::chrono::seconds cacheExpiration, std::function<void(TaskOutcome)> continuation) override;
  void Activate(std::function<void(bool activated)> continuation) override;
  ConfigInfo Info() const override { return info; }
  std::string GetValue(const std::string& key) const override;

  int FetchCalls() const { return fetchCalls; }

 private:
  ContinuationPoster poster;
  RemoteScript script;
  ConfigInfo info;
  std::optional<RemoteValues> fetched;
  RemoteValues active;
  int fetchCalls = 0;
};

}  // namespace cp
