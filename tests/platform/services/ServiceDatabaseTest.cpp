/*
 * Checks that analytics and attribution records reach an SQLite file, and what happens when that
 * file is damaged, locked or cannot grow. A test logs records, flushes or destroys the logging
 * object so that they are written, and then reads the file back through a separate connection or
 * through the text listing. Failures during a session are reported through the main-thread queue,
 * so tests that count error lines drain it first.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/services/AnalyticsListing.h"
#include "platform/services/ServiceDatabase.h"
#include "platform/services/ServiceError.h"
#include "platform/services/SqliteAnalytics.h"
#include "platform/services/SqliteAttribution.h"
#include "support/ErrorLog.h"

namespace cp {
namespace {

// A fresh data directory per test.
class ServiceDatabaseTest : public testing::Test {
 protected:
  void SetUp() override {
    // The folder carries the test's name, so tests do not share a database. A parameterised name
    // holds a slash, which nests its folder one level deeper. SetUp only removes what an earlier
    // run left; opening the database creates the folder.
    dir = std::filesystem::path(testing::TempDir()) /
          ("services_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir);
  }

  // Reads rows straight from the file: "name|param=value|param=value" per event, in order.
  std::vector<std::string> StoredEvents() const {
    sqlite3* db = nullptr;
    // Read-only, so that the check can neither create nor change the file. If opening fails, no
    // row is read and the list comes back empty.
    sqlite3_open_v2(ServiceDatabase::FileIn(dir).c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* rows = nullptr;
    // The left join keeps events without parameters, as one row with nulls in the parameter
    // columns. The order keeps the rows of one event together, which the loop below relies on.
    sqlite3_prepare_v2(db,
                       "SELECT e.id, e.name, p.name, p.value FROM events e LEFT JOIN event_params p "
                       "ON p.event_id = e.id ORDER BY e.id, p.position",
                       -1, &rows, nullptr);
    std::vector<std::string> events;
    int64_t last = -1;
    while (sqlite3_step(rows) == SQLITE_ROW) {
      const auto text = [&](int column) {
        // SQLite returns a null pointer for a null column, and a std::string must not be built
        // from one.
        const auto* value = sqlite3_column_text(rows, column);
        return value ? std::string(reinterpret_cast<const char*>(value)) : std::string();
      };
      // A changed id starts a new entry, and further rows with the same id add to it. Two rows of
      // one event, placement=end_screen and count=2, become "name|placement=end_screen|count=2".
      if (sqlite3_column_int64(rows, 0) != last) events.push_back(text(1));
      last = sqlite3_column_int64(rows, 0);
      if (sqlite3_column_type(rows, 2) != SQLITE_NULL)
        events.back().append("|").append(text(2)).append("=").append(text(3));
    }
    sqlite3_finalize(rows);
    sqlite3_close(db);
    return events;
  }

  std::string Listing(bool listEvents = true) const {
    std::ostringstream out;
    AnalyticsListing::Write(ServiceDatabase::FileIn(dir), out, listEvents);
    return out.str();
  }

  std::filesystem::path dir;
  ContinuationQueue mainThread;  // where a failed write is reported
};

TEST_F(ServiceDatabaseTest, EventsKeepTheirParameterOrderAcrossCloseAndReopen) {
  // The quote would end a text literal if values were pasted into the SQL, so this string has to
  // come back unchanged as plain data.
  const std::string hostile = "x'); DROP TABLE events; --";
  {
    SqliteAnalytics analytics(mainThread, dir);
    analytics.LogEvent("home_screen");
    analytics.LogEvent("fs_request", "count", "1");
    analytics.LogEvent("rv_show_failed", {{"placement", "end_screen"}, {"count", "2"}, {"log", hostile}});
  }  // closing writes everything
  {
    SqliteAnalytics analytics(mainThread, dir);  // reopening appends to what is there
    analytics.LogEvent("fs_request", "count", "2");
  }
  EXPECT_EQ(StoredEvents(), (std::vector<std::string>{
                                "home_screen",
                                "fs_request|count=1",
                                "rv_show_failed|placement=end_screen|count=2|log=" + hostile,
                                "fs_request|count=2",
                            }));
}

TEST_F(ServiceDatabaseTest, FlushWritesEverythingLoggedSoFarWhileStillOpen) {
  SqliteAnalytics analytics(mainThread, dir);
  for (int i = 0; i < 500; ++i) analytics.LogEvent("game_start", "count", std::to_string(i + 1));
  // The object is still open when the file is read, so the flush alone has to bring all 500 events
  // to disk, not the write on closing.
  analytics.Flush();
  const auto events = StoredEvents();
  ASSERT_EQ(events.size(), 500u);
  EXPECT_EQ(events.back(), "game_start|count=500");
}

TEST_F(ServiceDatabaseTest, ListingCountsEventsByNameAndShowsUserAndAttribution) {
  {
    // Analytics and attribution share this database and write to one file. The last owner goes at
    // the end of the block, so the file is closed before it is listed.
    auto database = std::make_shared<ServiceDatabase>(mainThread, dir);
    SqliteAnalytics analytics(database);
    SqliteAttribution attribution(database);
    attribution.TrackEvent({"dropped"});  // not started yet
    AttributionSettings settings;
    settings.appToken = "token";
    ASSERT_TRUE(attribution.Start(settings));
    analytics.SetUserProperty("app_tracking_status", "-1");
    analytics.SetUserProperty("connection", "offline");
    // Setting a property again replaces its value, so the listing shows only "online".
    analytics.SetUserProperty("connection", "online");
    analytics.SetUserId("device-1");
    for (int i = 0; i < 3; ++i) analytics.LogEvent("rv_show", {{"placement", "end_screen"}, {"count", "1"}});
    analytics.LogEvent("ad_impression", "currency", "USD");
    attribution.TrackEvent({"abc123"});
    attribution.TrackEvent({"abc123"});
    attribution.TrackEvent({"zz9"});
  }
  // ad_impression was logged after the rv_show events but is listed first, so the counts do not
  // follow logging order. The total is 1 + 3 = 4.
  const auto text = Listing(false);
  EXPECT_NE(text.find("event counts:\n  ad_impression 1\n  rv_show 3\n  total 4\n"), std::string::npos)
      << text;
  EXPECT_NE(text.find("  app_tracking_status = -1\n  connection = online\n"), std::string::npos) << text;
  EXPECT_NE(text.find("user id: device-1\n"), std::string::npos) << text;
  EXPECT_NE(text.find("attribution events:\n  abc123 2\n  zz9 1\n  total 3\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("dropped"), std::string::npos) << text;

  const auto full = Listing(true);
  EXPECT_NE(full.find("rv_show placement=end_screen count=1\n"), std::string::npos) << full;
}

TEST_F(ServiceDatabaseTest, ListingOfAMissingOrForeignFileNamesTheFile) {
  std::filesystem::create_directories(dir);
  const auto file = ServiceDatabase::FileIn(dir);
  // The first round has no file and the second has one with plain text in it; both have to end in
  // a ServiceError.
  for (bool exists : {false, true}) {
    if (exists) std::ofstream(file) << "not a database";
    try {
      Listing();
      ADD_FAILURE() << "listing did not fail, exists=" << exists;
    } catch (const ServiceError& e) {
      EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
    }
  }
}

// A database file that cannot be used is kept aside, a new one takes its place and the session's records
// go there; the log says so in one line naming both files.
struct BrokenCase {
  // Becomes the end of the test's name, so it has to be unique and use only letters, digits and
  // underscores.
  const char* name;
  // Damages the database file once the first session has closed it.
  std::function<void(const std::filesystem::path&)> spoil;
};

class BrokenDatabaseTest : public ServiceDatabaseTest, public testing::WithParamInterface<BrokenCase> {};

void Overwrite(const std::filesystem::path& file, std::streamoff at, const std::string& bytes) {
  // Opening for reading as well as writing keeps the existing bytes; opening for writing alone
  // would empty the file.
  std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
  out.seekp(at);
  out << bytes;
}

TEST_P(BrokenDatabaseTest, IsMovedAsideAndANewOneServesTheSession) {
  const auto file = ServiceDatabase::FileIn(dir);
  {
    SqliteAnalytics analytics(mainThread, dir);
    // 200 payloads of 200 bytes make at least 40,000 bytes, so the file spans several pages and
    // cutting it loses real data.
    for (int i = 0; i < 200; ++i) analytics.LogEvent("old", "payload", std::string(200, 'x'));
  }
  GetParam().spoil(file);
  // Created after the first session, so that only lines about the spoiled file are counted.
  test::ErrorLog errors;
  {
    SqliteAnalytics analytics(mainThread, dir);
    analytics.LogEvent("home_screen");
    analytics.Flush();
    mainThread.Drain();
  }
  // The old events stay in the file moved aside and are not carried over.
  EXPECT_EQ(StoredEvents(), (std::vector<std::string>{"home_screen"}));
  const auto aside = file.string() + ".corrupt-1";
  EXPECT_TRUE(std::filesystem::exists(aside));
  ASSERT_EQ(errors.lines.size(), 1u);
  EXPECT_NE(errors.lines[0].find(aside), std::string::npos) << errors.lines[0];
  EXPECT_NE(errors.lines[0].find("started a new one"), std::string::npos) << errors.lines[0];
}

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenDatabaseTest,
    testing::Values(
        BrokenCase{"Garbage",
                   [](const auto& file) { std::ofstream(file, std::ios::trunc) << "garbage, not SQLite"; }},
        BrokenCase{"ZeroedHeader", [](const auto& file) { Overwrite(file, 0, std::string(100, '\0')); }},
        BrokenCase{"Truncated",
                   [](const auto& file) {
                     // The header at the start survives. The extra 100 bytes put the cut inside a
                     // page, as a whole database is a multiple of its page size.
                     std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2 + 100);
                   }},
        BrokenCase{"AFolderInItsPlace",
                   [](const auto& file) {
                     std::filesystem::remove(file);
                     // The inner folder makes this one non-empty, so it cannot be removed like a
                     // file and has to be moved as a whole.
                     std::filesystem::create_directories(file / "inside");
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

// A database locked by another process is sound: it is left alone, and this session has no analytics.
TEST_F(ServiceDatabaseTest, ALockedDatabaseTurnsAnalyticsOffAndIsLeftAlone) {
  { SqliteAnalytics(mainThread, dir).LogEvent("old"); }
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(ServiceDatabase::FileIn(dir).c_str(), &other), SQLITE_OK);
  // A second connection plays the other process. Its exclusive lock lasts until the rollback
  // below.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  test::ErrorLog errors;
  {
    SqliteAnalytics analytics(mainThread, dir);
    // The event between the two flushes is logged after the lock was met. It has to be dropped
    // without a second error line.
    analytics.Flush();
    analytics.LogEvent("home_screen");
    analytics.Flush();
    mainThread.Drain();
  }
  // The lock has to go before StoredEvents, which could not read the file while it is held.
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_EQ(StoredEvents(), (std::vector<std::string>{"old"}));
  EXPECT_FALSE(std::filesystem::exists(ServiceDatabase::FileIn(dir).string() + ".corrupt-1"));
  ASSERT_EQ(errors.lines.size(), 1u);
  EXPECT_NE(errors.lines[0].find("locked by another process"), std::string::npos) << errors.lines[0];
  EXPECT_NE(errors.lines[0].find("analytics are off"), std::string::npos) << errors.lines[0];
}

// Fills the disk under a database in `dir` (a file size limit stands for it: SQLite sees the write fail),
// prints the error lines and exits 0 when they name that cause once and the records left unwritten at the
// end.
[[noreturn]] void WriteUntilTheDiskIsFull(const std::filesystem::path& dir) {
  ::signal(SIGXFSZ, SIG_IGN);
  // 64 KiB cannot hold 100 events of 4000 bytes, so a write fails during the loop. With SIGXFSZ
  // ignored, that write returns an error instead of ending the process.
  const rlimit limit{64 * 1024, 64 * 1024};
  ::setrlimit(RLIMIT_FSIZE, &limit);
  test::ErrorLog errors;
  ContinuationQueue mainThread;
  {
    SqliteAnalytics analytics(mainThread, dir);
    for (int i = 0; i < 100; ++i) {
      analytics.LogEvent("big", "payload", std::string(4000, 'x'));
      // Flushing and draining for each event brings the first failure into the log while the loop
      // is still running.
      analytics.Flush();
      mainThread.Drain();
    }
  }
  std::string all;
  for (const auto& line : errors.lines) all += line + "\n";
  // EXPECT_EXIT matches its pattern against what the process wrote to stderr.
  std::fprintf(stderr, "%s", all.c_str());
  // Many writes fail but only two lines are allowed: one for the cause, and one for the records
  // left over when analytics closes.
  const bool named = errors.lines.size() == 2 && all.find("disk I/O error") != std::string::npos &&
                     all.find("rollback") == std::string::npos &&
                     all.find("records could not be written") != std::string::npos;
  std::_Exit(named ? 0 : 1);
}

// A full disk fails the writes: the log names that cause, not the failed rollback that follows it.
TEST_F(ServiceDatabaseTest, AFullDiskIsReportedWithItsRealCause) {
  { SqliteAnalytics(mainThread, dir).LogEvent("old"); }
  // This runs in a child process, so the lowered file size limit and the ignored signal do not
  // reach the other tests.
  EXPECT_EXIT(WriteUntilTheDiskIsFull(dir), testing::ExitedWithCode(0),
              "cannot write analytics: step: disk I/O error");
}

TEST_F(ServiceDatabaseTest, WithoutADataFolderAppendsAreDroppedQuietly) {
  test::ErrorLog errors;
  // An empty path stands for having no data folder.
  SqliteAnalytics analytics(mainThread, std::filesystem::path{});
  analytics.LogEvent("home_screen");
  analytics.Flush();
  mainThread.Drain();
  EXPECT_TRUE(errors.lines.empty());
}

TEST_F(ServiceDatabaseTest, AttributionWithoutAnAppTokenDoesNotStart) {
  auto database = std::make_shared<ServiceDatabase>(mainThread, dir);
  SqliteAttribution attribution(database);
  // Default settings carry no app token. Start refuses by returning false, not by throwing.
  EXPECT_FALSE(attribution.Start(AttributionSettings{}));
  EXPECT_FALSE(attribution.IsStarted());
}

}  // namespace
}  // namespace cp
