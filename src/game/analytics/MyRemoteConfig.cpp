/*
 * Fetches the remote values once the attribution service runs and turns them into the static myIC
 * and eventConfigs that ad pacing and rule matching read. The first frame checks dependencies, and
 * a good result starts the fetch and the banner load. A completed fetch raises
 * isRemoteConfigFetched, and OnFrame then repeats the read step until both values parse. Service
 * callbacks hold a Ref to the component, so they skip its methods once it is gone.
 */
#include "game/analytics/MyRemoteConfig.h"

#include <chrono>
#include <memory>

#include "game/SingleInstance.h"
#include "game/ads/AdLoadRequests.h"
#include "game/analytics/AttributionRules.h"
#include "game/analytics/JsonHelper.h"
#include "platform/content/Fields.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "platform/json/JsonReader.h"
#include "platform/services/AdTypes.h"
#include "platform/services/RemoteConfig.h"

namespace catpack {

namespace {

constexpr const char* kInterstitialKey = "InterstitialConfig";
constexpr const char* kAttributionKey = "AttributionConfig";

cp::RemoteConfig& RemoteConfigOf(const cp::Component& component) {
  return component.GetWorld().Service<cp::RemoteConfig>();
}

}  // namespace

void MyRemoteConfig::Describe(cp::Fields& fields) {
  fields.Add("dependencyStatus", &MyRemoteConfig::dependencyStatus);
  fields.Add("isRemoteConfigFetched", &MyRemoteConfig::isRemoteConfigFetched);
  fields.Static("isGotAttributionEvent", &isGotAttributionEvent);
  fields.Static("isHomeScreen", &isHomeScreen);
  fields.Static("isInitAttributionSuccess", &isInitAttributionSuccess);
  fields.Static("isFetchingFirstTime", &isFetchingFirstTime);
  fields.SessionState(&myIC);
  fields.SessionState(&eventConfigs);
  fields.SessionState(&myRCInstance);
}

// The singleton never points at a component that is gone.
MyRemoteConfig::~MyRemoteConfig() {
  // May run after OnDestroyed has already been called; the second release does nothing, because
  // the slot no longer points at this object.
  OnDestroyed();
}

void MyRemoteConfig::OnDestroyed() {
  ReleaseSingleInstance(*this, myRCInstance);
}

void MyRemoteConfig::OnCreate() {
  RegisterSingleInstance(*this, myRCInstance);
}

// Once per app run, and only once the attribution service runs: check, fetch, ask for the banner.
void MyRemoteConfig::OnFirstFrame() {
  if (!isInitAttributionSuccess || !isFetchingFirstTime) return;
  RemoteConfigOf(*this).CheckDependencies(
      [self = cp::Ref<MyRemoteConfig>(this, GetObject().LifetimeToken())](cp::DependencyStatus status) {
        if (self) self->DependencyChecked(status);
      });
}

void MyRemoteConfig::DependencyChecked(cp::DependencyStatus status) {
  // Stored before the test, so a failed check leaves its status in the field as well.
  dependencyStatus = int(status);
  // A failed check starts neither the fetch nor the banner and leaves isFetchingFirstTime true, so
  // the first frame of a later instance can check again.
  if (status != cp::DependencyStatus::Available) {
    cp::Log::Error("Could not resolve all analytics and remote configuration dependencies: " +
                   std::string(cp::DependencyStatusName(status)));
    return;
  }
  InitializeRemoteConfig();
  // The returned future is dropped, so the banner request below does not wait for the fetch to
  // end.
  FetchDataAsync();
  cp::BannerSize banner = cp::BannerSize::Smart();
  banner.adaptive = true;
  LoadBannerAd(GetWorld(), banner, cp::BannerPosition::Bottom);
  isFetchingFirstTime = false;
}

void MyRemoteConfig::InitializeRemoteConfig() {
  cp::Log::Info("Remote config ready!");
}

std::shared_future<void> MyRemoteConfig::FetchDataAsync() {
  cp::Log::Info("Fetching data...");
  // A promise cannot be copied, so it is held by a shared pointer that the callback can copy and
  // that keeps it alive after this function returns.
  auto done = std::make_shared<std::promise<void>>();
  std::shared_future<void> operation = done->get_future().share();
  RemoteConfigOf(*this).Fetch(
      std::chrono::seconds(0),
      [self = cp::Ref<MyRemoteConfig>(this, GetObject().LifetimeToken()), done](cp::TaskOutcome outcome) {
        if (self) self->FetchComplete(outcome);
        // Set even when the component is gone, so that nobody holding the future waits forever,
        // and set after FetchComplete, so that a waiter finds its work done.
        done->set_value();
      });
  return operation;
}

void MyRemoteConfig::FetchRemoteConfig() {
  FetchDataAsync();
}

void MyRemoteConfig::ShowData() {
  cp::Log::Info(RemoteConfigOf(*this).GetValue(kInterstitialKey));
}

// Looks at two separate results: the outcome of this fetch call, which alone decides whether the
// read step starts, and the service's own record of its last fetch, which decides whether the
// values are activated.
void MyRemoteConfig::FetchComplete(cp::TaskOutcome fetchTask) {
  switch (fetchTask) {
    case cp::TaskOutcome::Cancelled:
      cp::Log::Info("Fetch canceled.");
      break;
    case cp::TaskOutcome::Failed:
      cp::Log::Info("Fetch encountered an error.");
      break;
    case cp::TaskOutcome::Completed:
      cp::Log::Info("Fetch completed successfully!");
      isRemoteConfigFetched = true;
      break;
  }
  cp::RemoteConfig& remote = RemoteConfigOf(*this);
  const cp::ConfigInfo info = remote.Info();
  switch (info.lastFetchStatus) {
    case cp::LastFetchStatus::Success:
      // Nothing waits for the activation: the read step takes whatever is in force on its frame.
      remote.Activate([fetchTime = info.fetchTime](bool) {
        // The callback captures only the fetch time, so it needs no Ref to the component.
        cp::Log::Info("Remote data loaded and ready (last fetch time " + cp::FormatDateTime(fetchTime) +
                      ").");
      });
      break;
    case cp::LastFetchStatus::Failure:
      if (info.failureReason == cp::FetchFailureReason::Throttled) {
        cp::Log::Info("Fetch throttled until " + cp::FormatDateTime(info.throttledEndTime));
      } else if (info.failureReason == cp::FetchFailureReason::Error) {
        cp::Log::Info("Fetch failed for unknown reason");
      }
      break;
    case cp::LastFetchStatus::Pending:
      cp::Log::Info("Latest Fetch call still pending.");
      break;
  }
}

void MyRemoteConfig::OnFrame() {
  if (isRemoteConfigFetched) GetAttributionEventFromRemoteConfig();
}

// The read step: a value that is rejected leaves the flag up, so the next frame reads again.
void MyRemoteConfig::GetAttributionEventFromRemoteConfig() {
  if (ReadRemoteValues()) isRemoteConfigFetched = false;
}

// Returns true only when both values were parsed. Problems inside an accepted value, such as a
// skipped array element, are logged but do not hold the result back.
bool MyRemoteConfig::ReadRemoteValues() {
  const cp::RemoteConfig& remote = RemoteConfigOf(*this);
  const std::string pacingText = remote.GetValue(kInterstitialKey);
  cp::JsonResult<InterstitialConfig> pacing = cp::JsonReader::Read<InterstitialConfig>(pacingText);
  if (!pacing) return ReportRejected(kInterstitialKey, pacingText, pacing.error);
  // Takes effect before the rules are read: if those are then rejected, the new pacing values stay
  // in force beside the earlier rule list, and the next frame reads both values again.
  myIC = *pacing.value;
  const std::string rulesText = remote.GetValue(kAttributionKey);
  cp::JsonResult<std::vector<EventConfig>> rules = JsonHelper::GetArray<EventConfig>(rulesText);
  if (!rules) return ReportRejected(kAttributionKey, rulesText, rules.error);
  // Both values are in: what each read stepped over is named once.
  ReportSteppedOver(kInterstitialKey, pacing.problems);
  ReportSteppedOver(kAttributionKey, rules.problems);
  AttributionRules::ReportUnreadable(*rules.value);
  // Replaces the whole list; rules from an earlier read are not merged in.
  eventConfigs = std::move(*rules.value);
  // Forgetting the last rejection lets the same message be logged again if a later fetch brings
  // the same fault.
  lastRejection.clear();
  isGotAttributionEvent = true;
  isHomeScreen = true;
  return true;
}

void MyRemoteConfig::ReportSteppedOver(const std::string& key, const std::vector<std::string>& problems) {
  for (const std::string& problem : problems) cp::Log::Error("Remote value \"" + key + "\": " + problem);
}

// The result is false on every path, so ReadRemoteValues can return it directly as its own
// failure.
bool MyRemoteConfig::ReportRejected(const std::string& key, const std::string& text,
                                    const std::string& reason) {
  // No text at all is a value not in force yet (the activation runs alongside the read step) or one the
  // operators have not set: worth a note, not an error.
  const bool absent = text.empty();
  std::string line = "Remote value \"" + key + (absent ? "\" not in force yet" : "\" rejected: " + reason);
  // The read step repeats every frame while a value is rejected, so a line equal to the last one
  // is not logged again. A change of key, reason or absence makes a different line, which is
  // logged.
  if (line == lastRejection) return false;
  if (absent) {
    cp::Log::Info(line);
  } else {
    cp::Log::Error(line);
  }
  lastRejection = std::move(line);
  return false;
}

}  // namespace catpack
