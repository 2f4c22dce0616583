/*
 * Runs configuration work on one worker and hands each result back through the poster. A fetch
 * passes from the fresh-copy test to the throttle test and then to the source; its values wait in
 * `fetched` until Activate copies them to `active`, which is what GetValue reads. The mutex covers
 * these two maps and the fetch info, and is not held while the source is read, so Info and
 * GetValue do not wait for a slow server.
 */
#include "platform/services/RemoteConfigService.h"

#include "platform/core/Log.h"
#include "platform/services/WorkerThread.h"

namespace cp {

RemoteConfigService::RemoteConfigService(ContinuationQueue& mainThread, RemoteConfigSettings settings)
    : poster(mainThread),
      settings(settings),
      source(settings.source, settings.timeout),
      worker(std::make_unique<WorkerThread>()) {}

RemoteConfigService::~RemoteConfigService() {
  // A quit does not wait for a slow server: the fetch in flight ends now (its continuation is dropped with
  // the poster).
  source.Cancel();
  worker.reset();
}

void RemoteConfigService::CheckDependencies(std::function<void(DependencyStatus)> continuation) {
  worker->Post([this, continuation = std::move(continuation)] {
    auto status = DependencyStatus::Available;
    if (settings.source.empty())
      status = DependencyStatus::UnavailableMissing;
    else if (!source.Problem().empty())
      status = DependencyStatus::UnavailableInvalid;
    poster.Post([continuation, status] { continuation(status); });
  });
}

void RemoteConfigService::Fetch(std::chrono::seconds cacheExpiration,
                                std::function<void(TaskOutcome)> continuation) {
  {
    // Set on the calling thread, so Info shows Pending as soon as Fetch returns, even while the
    // worker is still busy with earlier work.
    std::lock_guard lock(mutex);
    info.lastFetchStatus = LastFetchStatus::Pending;
  }
  worker->Post([this, cacheExpiration, continuation = std::move(continuation)] {
    const TaskOutcome outcome = FetchNow(cacheExpiration);
    poster.Post([continuation, outcome] { continuation(outcome); });
  });
}

void RemoteConfigService::Activate(std::function<void(bool activated)> continuation) {
  worker->Post([this, continuation = std::move(continuation)] {
    bool changed = false;
    {
      std::lock_guard lock(mutex);
      // Activating twice without new values in between reports true, then false. `fetched` is
      // copied, not moved, because the freshness test still needs it.
      if (fetched && *fetched != active) {
        active = *fetched;
        changed = true;
      }
    }
    poster.Post([continuation, changed] { continuation(changed); });
  });
}

ConfigInfo RemoteConfigService::Info() const {
  std::lock_guard lock(mutex);
  // The copy is made under the lock, so status, reason and times belong together.
  return info;
}

std::string RemoteConfigService::GetValue(const std::string& key) const {
  std::lock_guard lock(mutex);
  const auto found = active.find(key);
  return found == active.end() ? std::string() : found->second;
}

// On the worker: serves a fresh enough copy, or reads the source unless throttled.
TaskOutcome RemoteConfigService::FetchNow(std::chrono::seconds cacheExpiration) {
  // Serving the held copy takes no place in the throttle window and leaves fetchTime alone, so the
  // copy keeps ageing.
  if (HasFreshCopy(cacheExpiration)) {
    Finish(LastFetchStatus::Success, FetchFailureReason::None);
    return TaskOutcome::Completed;
  }
  if (const auto until = ThrottledUntil(Steady::now())) {
    std::lock_guard lock(mutex);
    // The window is measured on the steady clock, which wall clock changes don't move; callers get
    // a wall clock time, so the remaining wait is added to the current one.
    info.throttledEndTime =
        std::chrono::system_clock::now() +
        std::chrono::duration_cast<std::chrono::system_clock::duration>(*until - Steady::now());
    info.lastFetchStatus = LastFetchStatus::Failure;
    info.failureReason = FetchFailureReason::Throttled;
    return TaskOutcome::Failed;
  }
  auto result = source.Read();
  // An earlier `fetched` copy and its time survive a failed read, so it can still be served or
  // activated.
  if (!result.values) {
    poster.Post([error = result.error] { Log::Error("remote config: " + Log::Excerpt(error, 300)); });
    Finish(LastFetchStatus::Failure, FetchFailureReason::Error);
    return TaskOutcome::Failed;
  }
  {
    std::lock_guard lock(mutex);
    fetched = std::move(result.values);
    info.fetchTime = std::chrono::system_clock::now();
  }
  Finish(LastFetchStatus::Success, FetchFailureReason::None);
  return TaskOutcome::Completed;
}

bool RemoteConfigService::HasFreshCopy(std::chrono::seconds cacheExpiration) const {
  std::lock_guard lock(mutex);
  return cacheExpiration.count() > 0 && fetched &&
         std::chrono::system_clock::now() - info.fetchTime < cacheExpiration;
}

// Counts this fetch against the window; gives the time the window frees up when it is already full.
std::optional<RemoteConfigService::Steady::time_point> RemoteConfigService::ThrottledUntil(
    Steady::time_point now) {
  // With the default 5 fetches in 60 s, reads at 0, 10, 20, 30 and 40 s make a sixth at 45 s wait
  // until 60 s, when the first one leaves the window.
  while (!serverFetches.empty() && now - serverFetches.front() >= settings.throttleWindow)
    serverFetches.pop_front();
  if (int(serverFetches.size()) >= settings.fetchesPerWindow)
    return serverFetches.front() + settings.throttleWindow;
  // Counted before the read, so failed reads use up the window too.
  serverFetches.push_back(now);
  return std::nullopt;
}

// Takes the mutex itself, so a caller must not hold it.
void RemoteConfigService::Finish(LastFetchStatus status, FetchFailureReason reason) {
  std::lock_guard lock(mutex);
  info.lastFetchStatus = status;
  info.failureReason = reason;
}

}  // namespace cp
