#pragma once
#include <future>
#include <optional>
#include <string>
#include <vector>

#include "game/analytics/EventConfig.h"
#include "game/analytics/InterstitialConfig.h"
#include "platform/core/Component.h"

namespace cp {
class Fields;
enum class DependencyStatus;
enum class TaskOutcome;
}  // namespace cp

namespace catpack {

// Brings the remote values in once per app run and opens the gate of every analytics event; holds the
// analytics event functions and the attribution rule matching. One instance, surviving scene loads.
class MyRemoteConfig : public cp::Component {
 public:
  static void Describe(cp::Fields& fields);

  int dependencyStatus = 7;  // unavailable for another reason, until the first check
  bool isRemoteConfigFetched = false;

  static inline bool isGotAttributionEvent = false;
  static inline bool isHomeScreen = false;
  static inline bool isInitAttributionSuccess = false;
  static inline bool isFetchingFirstTime = true;
  static inline InterstitialConfig myIC{};
  static inline std::optional<std::vector<EventConfig>> eventConfigs;  // none until read
  static inline MyRemoteConfig* myRCInstance = nullptr;

  ~MyRemoteConfig() override;

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroyed() override;

  // The read step, run by the frame tick while isRemoteConfigFetched is up: reads both remote values into
  // myIC and eventConfigs, which opens the analytics gate, and lowers the flag once both were taken.
  void GetAttributionEventFromRemoteConfig();
  // Starts a fetch that ignores any cached copy; the result is ready once FetchComplete has run.
  std::shared_future<void> FetchDataAsync();
  void FetchRemoteConfig();
  // Logs the text of "InterstitialConfig" as it stands.
  void ShowData();

  // Analytics and attribution.
  using Text = std::optional<std::string>;  // an absent text is nothing; an empty one is a text
  static void PushAnalyticsLogEvents(const std::string& eventName, const std::string& param1,
                                     const std::string& paramValue1, Text param2 = {}, Text paramValue2 = {},
                                     Text param3 = {}, Text paramValue3 = {});
  static void TrackingAttributionEvent(const std::string& eventToken);

  static void rv_ready();
  static void rv_not_ready();
  static void rv_show();
  static void rv_show_failed(const std::string& logFailed);
  static void rv_finish();
  static void rv_click();
  static void fs_request();
  static void fs_request_failed(const std::string& logFailed);
  static void fs_request_success();
  static void fs_ready(const std::string& placement);
  static void fs_not_ready(const std::string& placement);
  static void fs_show(const std::string& placement);
  static void fs_show_failed(const std::string& placement, const std::string& logFailed);
  static void fs_click(const std::string& placement);
  static void bn_request();
  static void bn_request_failed(const std::string& logFailed);
  static void bn_request_success();
  static void bn_click();
  static void home_screen();
  static void setting_screen();
  static void revive_screen();
  static void gameover_screen();
  static void game_start_count();
  static void game_start_home();
  static void game_start_gameover();
  static void game_end_count();
  static void game_end_revive();
  static void game_end_currency_earned();
  static void game_end_total_play_time();

  static void fs_ready_analytics(const std::string& placement);
  static void fs_not_ready_analytics(const std::string& placement);
  static void fs_show_analytics(const std::string& placement);
  static void fs_show_failed_analytics(const std::string& placement, const std::string& logFailed);
  static void fs_click_analytics(const std::string& placement);

 private:
  void InitializeRemoteConfig();
  void DependencyChecked(cp::DependencyStatus status);
  void FetchComplete(cp::TaskOutcome fetchTask);
  // The read step: false while a value is rejected (it is tried again on the next frame tick).
  bool ReadRemoteValues();
  // Logs why `key` could not be read (each reason once in a row); always false.
  bool ReportRejected(const std::string& key, const std::string& text, const std::string& reason);
  static void ReportSteppedOver(const std::string& key, const std::vector<std::string>& problems);

  std::string lastRejection;  // so a value rejected frame after frame is logged once
};

}  // namespace catpack
