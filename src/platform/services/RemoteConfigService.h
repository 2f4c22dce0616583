#pragma once
#include <chrono>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>

#include "platform/core/ContinuationQueue.h"
#include "platform/services/RemoteConfig.h"
#include "platform/services/RemoteSource.h"

namespace cp {

class WorkerThread;

struct RemoteConfigSettings {
  std::string source;                       // a JSON file path, or an http:// or https:// URL
  std::chrono::milliseconds timeout{5000};  // the deadline of a whole URL fetch
  int fetchesPerWindow = 5;                 // server fetches allowed in one throttle window
  std::chrono::seconds throttleWindow{60};
};

// Remote configuration served from a local JSON file or an http URL. The dependency check, fetches and
// activation run in order on one worker thread; their continuations are posted to the main-thread queue.
// Fetched values are not in force until activated. Read failures are logged at error level (on the main
// thread) and end the fetch as failed.
class RemoteConfigService : public RemoteConfig {
 public:
  RemoteConfigService(ContinuationQueue& mainThread, RemoteConfigSettings settings);
  // Cancels a fetch in flight; what else was asked for runs, and its continuations are dropped.
  ~RemoteConfigService() override;

  // Available when a usable source is set; UnavailableMissing without one, UnavailableInvalid for a bad URL.
  void CheckDependencies(std::function<void(DependencyStatus)> continuation) override;
  void Fetch(std::chrono::seconds cacheExpiration, std::function<void(TaskOutcome)> continuation) override;
  void Activate(std::function<void(bool activated)> continuation) override;
  ConfigInfo Info() const override;
  std::string GetValue(const std::string& key) const override;

 private:
  using Steady = std::chrono::steady_clock;

  TaskOutcome FetchNow(std::chrono::seconds cacheExpiration);
  bool HasFreshCopy(std::chrono::seconds cacheExpiration) const;
  std::optional<Steady::time_point> ThrottledUntil(Steady::time_point now);
  void Finish(LastFetchStatus status, FetchFailureReason reason);

  ContinuationPoster poster;
  RemoteConfigSettings settings;
  RemoteSource source;
  std::deque<Steady::time_point> serverFetches;  // worker only: server fetches in the current window
  mutable std::mutex mutex;  // guards the three below, which the worker and the main thread share
  ConfigInfo info;
  std::optional<RemoteValues> fetched;
  RemoteValues active;
  std::unique_ptr<WorkerThread> worker;  // last: joined first
};

}  // namespace cp
