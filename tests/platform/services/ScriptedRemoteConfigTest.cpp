/*
 * Checks a remote configuration that takes its fetch outcome and values from a script. Each case
 * has its own queue and service, starts a fetch, sees it stay pending until the queue is drained,
 * and then compares the outcome, the fetch information and the value in force after activation.
 */
#include <gtest/gtest.h>

#include "platform/core/ContinuationQueue.h"
#include "platform/services/ScriptedRemoteConfig.h"

namespace cp {
namespace {

TEST(ScriptedRemoteConfig, FetchOutcomesSetTheLastFetchInformation) {
  struct Case {
    bool hasValues;
    TaskOutcome scripted;
    TaskOutcome outcome;
    LastFetchStatus status;
    FetchFailureReason reason;
    std::string value;
  };
  // A cancelled fetch counts as a failure but carries no reason. In the last case the script asks
  // for completion without giving values, and the fetch fails with an error.
  for (const Case& c : {
           Case{true, TaskOutcome::Completed, TaskOutcome::Completed, LastFetchStatus::Success,
                FetchFailureReason::None, "{}"},
           Case{true, TaskOutcome::Cancelled, TaskOutcome::Cancelled, LastFetchStatus::Failure,
                FetchFailureReason::None, ""},
           Case{true, TaskOutcome::Failed, TaskOutcome::Failed, LastFetchStatus::Failure,
                FetchFailureReason::Error, ""},
           Case{false, TaskOutcome::Completed, TaskOutcome::Failed, LastFetchStatus::Failure,
                FetchFailureReason::Error, ""},
       }) {
    RemoteScript script;
    if (c.hasValues) script.values = RemoteValues{{"InterstitialConfig", "{}"}};
    script.fetchOutcome = c.scripted;
    ContinuationQueue queue;
    ScriptedRemoteConfig config(queue, script);
    std::optional<TaskOutcome> outcome;
    config.Fetch(std::chrono::seconds(0), [&](TaskOutcome o) { outcome = o; });
    EXPECT_FALSE(outcome.has_value());  // only when the main thread drains
    EXPECT_EQ(config.Info().lastFetchStatus, LastFetchStatus::Pending);
    queue.Drain();
    ASSERT_EQ(outcome, c.outcome);
    EXPECT_EQ(config.Info().lastFetchStatus, c.status);
    EXPECT_EQ(config.Info().failureReason, c.reason);
    // Activation also follows the fetches that did not complete, where it has to leave the value
    // empty.
    config.Activate([](bool) {});
    queue.Drain();
    EXPECT_EQ(config.GetValue("InterstitialConfig"), c.value);
  }
}

}  // namespace
}  // namespace cp
