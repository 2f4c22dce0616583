#pragma once
#include <chrono>
#include <functional>
#include <string>
#include <string_view>

namespace cp {

// Result of the platform's dependency check; 0 means everything the analytics and remote configuration
// platform needs is available.
enum class DependencyStatus {
  Available = 0,
  UnavailableDisabled = 1,
  UnavailableInvalid = 2,
  UnavailableMissing = 3,
  UnavailablePermission = 4,
  UnavailableUpdateRequired = 5,
  UnavailableUpdating = 6,
  UnavailableOther = 7,
};

// How an asynchronous operation ended.
enum class TaskOutcome { Completed, Cancelled, Failed };

enum class LastFetchStatus { Success = 0, Failure = 1, Pending = 2 };
enum class FetchFailureReason { None = 0, Throttled = 1, Error = 2 };

// What the service knows about its latest fetch.
struct ConfigInfo {
  using Time = std::chrono::system_clock::time_point;

  LastFetchStatus lastFetchStatus = LastFetchStatus::Failure;
  FetchFailureReason failureReason = FetchFailureReason::None;
  Time throttledEndTime{};  // when a throttled fetch may be tried again
  Time fetchTime{};         // when values were last fetched successfully
};

// The remote configuration service. Every continuation runs later, on the main thread (World::Post);
// the work itself runs on the service's own thread.
class RemoteConfig {
 public:
  virtual ~RemoteConfig() = default;

  virtual void CheckDependencies(std::function<void(DependencyStatus)> continuation) = 0;
  // Fetches the server's values unless a copy younger than `cacheExpiration` is held; zero always fetches.
  virtual void Fetch(std::chrono::seconds cacheExpiration, std::function<void(TaskOutcome)> continuation) = 0;
  // Puts the last fetched values in force; the flag tells whether anything changed.
  virtual void Activate(std::function<void(bool activated)> continuation) = 0;
  virtual ConfigInfo Info() const = 0;
  // The text of the value in force for `key`; empty when there is none.
  virtual std::string GetValue(const std::string& key) const = 0;
};

// "Available", "UnavailableOther", ...
std::string_view DependencyStatusName(DependencyStatus status);
// Date and time in UTC as "YYYY-MM-DD HH:MM:SS".
std::string FormatDateTime(ConfigInfo::Time time);

}  // namespace cp
