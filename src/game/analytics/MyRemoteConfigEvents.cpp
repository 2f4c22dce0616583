// The analytics event catalogue: each function counts, reports, then applies the attribution rules.
#include <cstdio>
#include <string>

#include "game/ads/Placements.h"
#include "game/analytics/AttributionRules.h"
#include "game/analytics/MyRemoteConfig.h"
#include "game/session/GameSettings.h"
#include "platform/core/World.h"
#include "platform/services/Analytics.h"
#include "platform/services/Attribution.h"

namespace catpack {

namespace {

using Kinds = AttributionRules::Kinds;

// Null while no instance is registered; callers test for that and drop the call, so an event
// function may run before the component exists.
template <class Service>
Service* ServiceOfInstance() {
  MyRemoteConfig* instance = MyRemoteConfig::myRCInstance;
  return instance ? &instance->GetWorld().Service<Service>() : nullptr;
}

std::string Number(int value) {
  return std::to_string(value);
}

// Play time in the general form with up to 7 significant digits.
std::string Number(float value) {
  // 32 bytes is ample: the longest finite result has a sign, seven digits, a point and an
  // exponent. 12.5 gives "12.5", while 12345678 needs more than seven digits and gives
  // "1.234568e+07".
  char text[32];
  std::snprintf(text, sizeof text, "%.7g", double(value));
  return text;
}

// True until the remote values have been read. Callers test it before touching a counter, so an
// event that comes too early is neither counted nor sent later.
bool Closed() {
  return !MyRemoteConfig::isGotAttributionEvent;
}
// Also true once a revive has been used, so a continued game does not report its start or its end
// figures again.
bool ClosedOrRevived() {
  return Closed() || GameSettings::isUsingReviveInGameBefore;
}

// The rewarded-video events: placement "end_screen", the new count, and rules on count and placement.
void RewardedEvent(const char* name, int& counter) {
  if (Closed()) return;
  // The raised value is kept in a local so that the report and the rules see the same number: a
  // counter at 4 becomes 5, and both get 5.
  const int count = ++counter;
  MyRemoteConfig::PushAnalyticsLogEvents(name, "placement", kEndScreenPlacement, "count", Number(count));
  AttributionRules::Apply(name, Kinds{.count = count, .placement = true});
}

// The request events: the new count alone, and rules on count.
void RequestEvent(const char* name, int& counter) {
  if (Closed()) return;
  const int count = ++counter;
  MyRemoteConfig::PushAnalyticsLogEvents(name, "count", Number(count));
  AttributionRules::Apply(name, Kinds{.count = count});
}

// The request-failed events: the new count and the log, and rules on count and log.
void RequestFailedEvent(const char* name, int& counter, const std::string& logFailed) {
  if (Closed()) return;
  const int count = ++counter;
  MyRemoteConfig::PushAnalyticsLogEvents(name, "count", Number(count), "log", logFailed);
  AttributionRules::Apply(name, Kinds{.count = count, .log = true});
}

// A screen event has no parameters, so it goes straight to the service; PushAnalyticsLogEvents
// needs at least one pair. The rules are applied even when there is no service to log to.
void ScreenEvent(const char* name) {
  if (Closed()) return;
  if (auto* analytics = ServiceOfInstance<cp::Analytics>()) analytics->LogEvent(name);
  AttributionRules::Apply(name, Kinds{.screen = true});
}

// Shared by the fs_..._analytics functions. It takes the count as given and raises nothing.
void PlacementReport(const char* name, const std::string& placement, int count,
                     MyRemoteConfig::Text param3 = {}, MyRemoteConfig::Text value3 = {}) {
  // An unknown placement stops only this report. The calling event has already raised its counter
  // and still goes on to the rules.
  if (!KnownPlacement(placement)) return;
  MyRemoteConfig::PushAnalyticsLogEvents(name, "placement", placement, "count", Number(count),
                                         std::move(param3), std::move(value3));
}

// Sends the same event name as game_start_count but with a location instead of a number, and
// leaves the counter alone.
void GameStartLocation(const char* location) {
  if (ClosedOrRevived()) return;
  MyRemoteConfig::PushAnalyticsLogEvents("game_start", "location", location);
  AttributionRules::Apply("game_start", Kinds{.valueName = "location", .value = location});
}

}  // namespace

// Sends one, two or three pairs, depending on which optional texts are present. The third pair is
// looked at only when at least one half of the second is there.
void MyRemoteConfig::PushAnalyticsLogEvents(const std::string& eventName, const std::string& param1,
                                            const std::string& paramValue1, Text param2, Text paramValue2,
                                            Text param3, Text paramValue3) {
  cp::Analytics* analytics = ServiceOfInstance<cp::Analytics>();
  if (analytics == nullptr) return;
  // Both halves must be absent for the single-pair form. An empty text counts as present, and a
  // pair with just one half is sent with an empty text for the other.
  if (!param2 && !paramValue2) {
    analytics->LogEvent(eventName, param1, paramValue1);
    return;
  }
  cp::AnalyticsParams params = {{param1, paramValue1}, {param2.value_or(""), paramValue2.value_or("")}};
  if (param3 || paramValue3) params.emplace_back(param3.value_or(""), paramValue3.value_or(""));
  analytics->LogEvent(eventName, params);
}

void MyRemoteConfig::TrackingAttributionEvent(const std::string& eventToken) {
  // The braces build the service's event value from the token alone. Without an instance nothing
  // is tracked.
  if (auto* attribution = ServiceOfInstance<cp::Attribution>()) attribution->TrackEvent({eventToken});
}

void MyRemoteConfig::rv_ready() {
  RewardedEvent("rv_ready", GameSettings::rv_ready_count);
}
void MyRemoteConfig::rv_not_ready() {
  RewardedEvent("rv_not_ready", GameSettings::rv_not_ready_count);
}
void MyRemoteConfig::rv_show() {
  RewardedEvent("rv_show", GameSettings::rv_show_count);
}
void MyRemoteConfig::rv_finish() {
  RewardedEvent("rv_finish", GameSettings::rv_finish_count);
}
void MyRemoteConfig::rv_click() {
  RewardedEvent("rv_click", GameSettings::rv_click_count);
}

// Written out because RewardedEvent carries no log text; the order is the same: gate, counter,
// report, rules.
void MyRemoteConfig::rv_show_failed(const std::string& logFailed) {
  if (Closed()) return;
  const int count = ++GameSettings::rv_show_failed_count;
  PushAnalyticsLogEvents("rv_show_failed", "placement", kEndScreenPlacement, "count", Number(count), "log",
                         logFailed);
  AttributionRules::Apply("rv_show_failed", Kinds{.count = count, .placement = true, .log = true});
}

void MyRemoteConfig::fs_request() {
  RequestEvent("fs_request", GameSettings::fs_request_count);
}
void MyRemoteConfig::fs_request_success() {
  RequestEvent("fs_request_success", GameSettings::fs_request_success_count);
}
void MyRemoteConfig::fs_request_failed(const std::string& logFailed) {
  RequestFailedEvent("fs_request_failed", GameSettings::fs_request_failed_count, logFailed);
}

void MyRemoteConfig::bn_request() {
  RequestEvent("bn_request", GameSettings::bn_request_count);
}
void MyRemoteConfig::bn_request_success() {
  RequestEvent("bn_request_success", GameSettings::bn_request_success_count);
}
void MyRemoteConfig::bn_click() {
  RequestEvent("bn_click", GameSettings::bn_click_count);
}
void MyRemoteConfig::bn_request_failed(const std::string& logFailed) {
  RequestFailedEvent("bn_request_failed", GameSettings::bn_request_failed_count, logFailed);
}

void MyRemoteConfig::fs_ready(const std::string& placement) {
  if (Closed()) return;
  // Must be raised before the analytics call, which reads this counter again for its report. The
  // other way round, the report would show the old number while the rules got the new one.
  const int count = ++GameSettings::fs_ready_count;
  fs_ready_analytics(placement);
  AttributionRules::Apply("fs_ready", Kinds{.count = count, .placement = true});
}

void MyRemoteConfig::fs_not_ready(const std::string& placement) {
  if (Closed()) return;
  const int count = ++GameSettings::fs_not_ready_count;
  fs_not_ready_analytics(placement);
  // The log kind is on here although the caller passes no log text; the report uses a fixed one.
  AttributionRules::Apply("fs_not_ready", Kinds{.count = count, .placement = true, .log = true});
}

void MyRemoteConfig::fs_show(const std::string& placement) {
  if (Closed()) return;
  const int count = ++GameSettings::fs_show_count;
  fs_show_analytics(placement);
  AttributionRules::Apply("fs_show", Kinds{.count = count, .placement = true});
}

void MyRemoteConfig::fs_show_failed(const std::string& placement, const std::string& logFailed) {
  if (Closed()) return;
  const int count = ++GameSettings::fs_show_failed_count;
  // The placement and the failure text go to the report only; the rules get the count and the
  // kinds that apply.
  fs_show_failed_analytics(placement, logFailed);
  AttributionRules::Apply("fs_show_failed", Kinds{.count = count, .placement = true, .log = true});
}

void MyRemoteConfig::fs_click(const std::string& placement) {
  if (Closed()) return;
  const int count = ++GameSettings::fs_click_count;
  fs_click_analytics(placement);
  AttributionRules::Apply("fs_click", Kinds{.count = count, .placement = true});
}

// The reporting half of fs_ready. It sends the counter as it stands and does not test the gate, so
// a direct call repeats the current count without raising it or applying rules.
void MyRemoteConfig::fs_ready_analytics(const std::string& placement) {
  PlacementReport("fs_ready", placement, GameSettings::fs_ready_count);
}
void MyRemoteConfig::fs_not_ready_analytics(const std::string& placement) {
  // No failure text reaches this function, so the "log" parameter has a constant value.
  PlacementReport("fs_not_ready", placement, GameSettings::fs_not_ready_count, "log",
                  "InterstitialAdLoadFailedEvent");
}
void MyRemoteConfig::fs_show_analytics(const std::string& placement) {
  PlacementReport("fs_show", placement, GameSettings::fs_show_count);
}
void MyRemoteConfig::fs_show_failed_analytics(const std::string& placement, const std::string& logFailed) {
  PlacementReport("fs_show_failed", placement, GameSettings::fs_show_failed_count, "log", logFailed);
}
void MyRemoteConfig::fs_click_analytics(const std::string& placement) {
  PlacementReport("fs_click", placement, GameSettings::fs_click_count);
}

void MyRemoteConfig::home_screen() {
  ScreenEvent("home_screen");
}
void MyRemoteConfig::setting_screen() {
  ScreenEvent("setting_screen");
}
void MyRemoteConfig::revive_screen() {
  ScreenEvent("revive_screen");
}
void MyRemoteConfig::gameover_screen() {
  ScreenEvent("gameover_screen");
}

void MyRemoteConfig::game_start_count() {
  // A start after a revive belongs to the same game, so it neither raises the count nor sends
  // anything.
  if (ClosedOrRevived()) return;
  const int count = ++GameSettings::game_start_count;
  PushAnalyticsLogEvents("game_start", "count", Number(count));
  AttributionRules::Apply("game_start", Kinds{.count = count});
}

void MyRemoteConfig::game_start_home() {
  GameStartLocation("home");
}
void MyRemoteConfig::game_start_gameover() {
  GameStartLocation("game_over");
}

void MyRemoteConfig::game_end_count() {
  if (ClosedOrRevived()) return;
  const int count = ++GameSettings::game_end_count;
  PushAnalyticsLogEvents("game_end", "count", Number(count));
  AttributionRules::Apply("game_end", Kinds{.count = count});
}

void MyRemoteConfig::game_end_revive() {
  // Tests the gate alone: with ClosedOrRevived the value "true" could never be sent.
  if (Closed()) return;
  const std::string revive = GameSettings::isUsingReviveInGameBefore ? "true" : "false";
  PushAnalyticsLogEvents("game_end", "revive", revive);
  // The rules get the same text as the report, "true" or "false", under the parameter name
  // "revive".
  AttributionRules::Apply("game_end", Kinds{.valueName = "revive", .value = revive});
}

void MyRemoteConfig::game_end_currency_earned() {
  if (ClosedOrRevived()) return;
  // Both amounts are read once, so the report and the rule test below work on the same figures.
  const int gold = GameSettings::gold_earned;
  const int fish = GameSettings::fish_earned;
  PushAnalyticsLogEvents("game_end", "gold_earned", Number(gold), "fish_earned", Number(fish));
  // One event carries two numbers, so each rule picks its own by parameter name. With 120 gold and
  // 3 fish, a "fish_earned" rule is compared with 3, and a rule naming another parameter does not
  // match.
  AttributionRules::Apply("game_end", [gold, fish](const EventConfig& rule) {
    if (rule.paramName == "gold_earned") return AttributionRules::Compares(rule, gold);
    return rule.paramName == "fish_earned" && AttributionRules::Compares(rule, fish);
  });
}

void MyRemoteConfig::game_end_total_play_time() {
  if (ClosedOrRevived()) return;
  const float playTime = GameSettings::total_play_time;
  PushAnalyticsLogEvents("game_end", "total_play_time", Number(playTime));
  // The comparison uses the float itself, not the text from Number, so rounding to seven digits
  // affects only the report.
  AttributionRules::Apply("game_end", [playTime](const EventConfig& rule) {
    return rule.paramName == "total_play_time" && AttributionRules::Compares(rule, playTime);
  });
}

}  // namespace catpack
