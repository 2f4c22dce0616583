/*
 * Runs the remote configuration service against a loopback HTTP server and local files, and checks
 * fetch outcomes, activation, throttling, error logging and shutdown. Results come through
 * callbacks that run when the shared main-thread queue is drained, so the helpers start a call and
 * then drain until the callback has set a local variable. Fetched values have to be activated
 * before GetValue returns them. Tests of failed fetches also drain until the log has a line, so
 * they do not depend on it arriving together with the outcome.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>

#include "platform/core/ContinuationQueue.h"
#include "platform/services/RemoteConfigService.h"
#include "support/ErrorLog.h"
#include "support/LoopbackServer.h"

namespace cp {
namespace {

using namespace std::chrono_literals;

// The main thread's queue, as the world would hold it.
ContinuationQueue mainThread;

// Drains the main-thread queue until `done` holds; gives up after a few seconds.
template <typename Done>
bool DrainUntil(Done done) {
  // 1000 rounds of 5 ms give a callback at least five seconds, and one that never comes ends the
  // wait instead of hanging the test run.
  for (int i = 0; i < 1000 && !done(); ++i) {
    mainThread.Drain();
    std::this_thread::sleep_for(5ms);
  }
  // Asked once more because the loop can end right after a drain that met the condition.
  return done();
}

RemoteConfigSettings Settings(std::string source, std::chrono::milliseconds timeout = 2000ms,
                              int fetchesPerWindow = 5, std::chrono::seconds window = 60s) {
  RemoteConfigSettings settings;
  settings.source = std::move(source);
  settings.timeout = timeout;
  settings.fetchesPerWindow = fetchesPerWindow;
  settings.throttleWindow = window;
  return settings;
}

struct FetchResult {
  std::optional<TaskOutcome> outcome;
  std::thread::id thread;
};

// The zero default for the expiration rules out the cached copy, so a plain call goes to the
// source unless it is throttled.
FetchResult FetchAndWait(RemoteConfig& config, std::chrono::seconds cacheExpiration = 0s) {
  FetchResult result;
  config.Fetch(cacheExpiration, [&](TaskOutcome outcome) {
    result.outcome = outcome;
    result.thread = std::this_thread::get_id();
  });
  // If the wait runs out, outcome stays empty and compares unequal to every TaskOutcome, so the
  // caller's check fails.
  DrainUntil([&] { return result.outcome.has_value(); });
  return result;
}

bool ActivateAndWait(RemoteConfig& config) {
  std::optional<bool> activated;
  config.Activate([&](bool changed) { activated = changed; });
  DrainUntil([&] { return activated.has_value(); });
  return activated.value_or(false);
}

TEST(RemoteConfigService, FetchedValuesComeIntoForceOnlyWhenActivatedAndContinueOnTheMainThread) {
  test::LoopbackServer server;
  RemoteConfigService config(mainThread, Settings(server.Url("/config")));
  const auto result = FetchAndWait(config);
  ASSERT_EQ(result.outcome, TaskOutcome::Completed);
  // The id was taken inside the callback, so this shows that the callback ran in the drain and not
  // on a thread doing the fetch.
  EXPECT_EQ(result.thread, std::this_thread::get_id());
  EXPECT_EQ(config.Info().lastFetchStatus, LastFetchStatus::Success);
  EXPECT_EQ(config.GetValue("InterstitialConfig"), "");

  EXPECT_TRUE(ActivateAndWait(config));
  EXPECT_EQ(config.GetValue("InterstitialConfig"), R"({"time_interval":30})");
  EXPECT_EQ(config.GetValue("Other"), "5");  // a non-text member keeps its JSON text
  EXPECT_EQ(config.GetValue("Missing"), "");
  EXPECT_FALSE(ActivateAndWait(config));  // nothing new to put in force
}

TEST(RemoteConfigService, ServerErrorsAndTimeoutsFailTheFetchAndAreLogged) {
  test::LoopbackServer server;
  struct Case {
    const char* path;
    const char* logged;
  };
  for (const Case& c : {Case{"/broken", "HTTP status 500"}, Case{"/slow", "request failed"}}) {
    SCOPED_TRACE(c.path);
    test::ErrorLog log;
    // The 300 ms timeout ends the /slow case early; with the default it would wait 2000 ms.
    RemoteConfigService config(mainThread, Settings(server.Url(c.path), 300ms));
    EXPECT_EQ(FetchAndWait(config).outcome, TaskOutcome::Failed);
    const auto info = config.Info();
    EXPECT_EQ(info.lastFetchStatus, LastFetchStatus::Failure);
    EXPECT_EQ(info.failureReason, FetchFailureReason::Error);
    DrainUntil([&] { return !log.lines.empty(); });
    // One failed fetch gives exactly one line, which has to name both the address and the cause.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find(server.Url(c.path)), std::string::npos) << log.lines[0];
    EXPECT_NE(log.lines[0].find(c.logged), std::string::npos) << log.lines[0];
  }
}

// A server that drips its answer or sends far too much fails the fetch within the deadline, and a quit
// during a fetch does not wait for the server.
TEST(RemoteConfigService, ASlowOrHugeAnswerFailsInTimeAndAQuitDoesNotWaitForIt) {
  test::LoopbackServer server;
  struct Case {
    const char* path;
    const char* logged;
  };
  for (const Case& c : {Case{"/drip", "no complete answer within 500 ms"},
                        Case{"/huge", "the answer is larger than 1048576 bytes"}}) {
    SCOPED_TRACE(c.path);
    test::ErrorLog log;
    RemoteConfigService config(mainThread, Settings(server.Url(c.path), 500ms));
    // A steady clock keeps the measured time right even if the system time is changed during the
    // test.
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(FetchAndWait(config).outcome, TaskOutcome::Failed);
    EXPECT_LT(std::chrono::steady_clock::now() - started, 5s) << "bounded by the deadline, not the server";
    DrainUntil([&] { return !log.lines.empty(); });
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find(c.logged), std::string::npos) << log.lines[0];
  }
  std::optional<TaskOutcome> outcome;
  // The 30 s deadline cannot be what ends this fetch, so a reset that returns within 5 s shows
  // that the destructor cuts the request short.
  auto config = std::make_unique<RemoteConfigService>(mainThread, Settings(server.Url("/drip"), 30000ms));
  config->Fetch(0s, [&](TaskOutcome finished) { outcome = finished; });
  // Gives the request time to get under way, so that the reset meets a fetch in progress.
  std::this_thread::sleep_for(300ms);
  const auto quitting = std::chrono::steady_clock::now();
  config.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - quitting, 5s);
  // A continuation left in the queue would run here and set outcome.
  mainThread.Drain();
  EXPECT_FALSE(outcome.has_value()) << "nothing is continued after the service is gone";
}

TEST(RemoteConfigService, CachedCopyIsServedWithinItsExpirationAndFetchesAreThrottled) {
  test::LoopbackServer server;
  // Two fetches are allowed per 600 s. The first reaches the server, the second is answered from a
  // copy younger than 3600 s and uses up no allowance, the third reaches the server, and the
  // fourth is refused without a request.
  RemoteConfigService config(mainThread, Settings(server.Url("/config"), 2000ms, 2, 600s));
  ASSERT_EQ(FetchAndWait(config).outcome, TaskOutcome::Completed);
  EXPECT_EQ(FetchAndWait(config, 3600s).outcome, TaskOutcome::Completed);
  EXPECT_EQ(server.hits, 1);  // served from the copy

  ASSERT_EQ(FetchAndWait(config).outcome, TaskOutcome::Completed);
  EXPECT_EQ(server.hits, 2);
  EXPECT_EQ(FetchAndWait(config).outcome, TaskOutcome::Failed);
  EXPECT_EQ(server.hits, 2);
  const auto info = config.Info();
  EXPECT_EQ(info.lastFetchStatus, LastFetchStatus::Failure);
  EXPECT_EQ(info.failureReason, FetchFailureReason::Throttled);
  // The window lasts 600 s and the calls before this take far less than 100 s, so its end has to
  // lie more than 500 s ahead.
  EXPECT_GT(info.throttledEndTime, std::chrono::system_clock::now() + 500s);
}

TEST(RemoteConfigService, ShippedDefaultFileHoldsBothKeysInTheirShapes) {
  // A source without an http scheme is read as a file, and its values go through the same fetch
  // and activate steps.
  RemoteConfigService config(mainThread, Settings(CATPACK_SOURCE_DIR "/assets/config/remote_config.json"));
  ASSERT_EQ(FetchAndWait(config).outcome, TaskOutcome::Completed);
  ActivateAndWait(config);
  const auto pacing = nlohmann::json::parse(config.GetValue("InterstitialConfig"));
  for (const char* member : {"is_first_show_game", "is_show_after_game", "time_interval"}) {
    // JSON true and false do not pass as integers, so flags in this object have to be written as
    // numbers. A missing member makes at() throw, which fails the test too.
    EXPECT_TRUE(pacing.at(member).is_number_integer()) << member;
  }
  const auto rules = nlohmann::json::parse(config.GetValue("AttributionConfig"));
  ASSERT_TRUE(rules.is_array());
  ASSERT_FALSE(rules.empty());
  for (const auto& rule : rules) {
    for (const char* member :
         {"eventName", "paramName", "paramValue", "comparisonMethod", "eventToken", "attributionEventName"}) {
      EXPECT_TRUE(rule.at(member).is_string()) << member;
    }
  }
}

TEST(RemoteConfigService, BadFilesFailTheFetchWithTheFileNamed) {
  const auto dir = std::filesystem::path(testing::TempDir()) / "remote_config_bad";
  std::filesystem::create_directories(dir);
  const auto notJson = (dir / "not_json.json").string();
  const auto notObject = (dir / "array.json").string();
  // Each stream is a temporary that closes at the end of its statement, so the text is on disk
  // before the service reads it. The first file is cut off in the middle of an object; the second
  // is valid JSON but not an object.
  std::ofstream(notJson) << "{\"InterstitialConfig\": ";
  std::ofstream(notObject) << "[1, 2]";
  for (const auto& file : {notJson, notObject, (dir / "missing.json").string()}) {
    SCOPED_TRACE(file);
    test::ErrorLog log;
    RemoteConfigService config(mainThread, Settings(file));
    EXPECT_EQ(FetchAndWait(config).outcome, TaskOutcome::Failed);
    DrainUntil([&] { return !log.lines.empty(); });
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find(file), std::string::npos) << log.lines[0];
  }
}

TEST(RemoteConfigService, DependencyCheckReportsWhetherTheSourceIsUsable) {
  struct Case {
    std::string source;
    DependencyStatus status;
  };
  // An empty source is missing and a scheme without a host is invalid. This test starts no server,
  // yet the loopback address counts as available: the status speaks for the form of the source,
  // not for whether anything answers.
  for (const Case& c :
       {Case{"", DependencyStatus::UnavailableMissing}, Case{"http://", DependencyStatus::UnavailableInvalid},
        Case{"http://127.0.0.1:9/config", DependencyStatus::Available},
        Case{"config/remote_config.json", DependencyStatus::Available}}) {
    SCOPED_TRACE(c.source);
    RemoteConfigService config(mainThread, Settings(c.source));
    std::optional<DependencyStatus> status;
    config.CheckDependencies([&](DependencyStatus s) { status = s; });
    ASSERT_TRUE(DrainUntil([&] { return status.has_value(); }));
    EXPECT_EQ(*status, c.status);
  }
}

}  // namespace
}  // namespace cp
