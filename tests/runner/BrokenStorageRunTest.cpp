#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <thread>

#include "game/FreshStatics.h"
#include "game/session/GameSettings.h"
#include "platform/services/RemoteConfigService.h"
#include "platform/services/ServiceDatabase.h"
#include "platform/services/SqliteAnalytics.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/FileStoredSettings.h"
#include "runner/GameHarness.h"
#include "support/LoopbackServer.h"

namespace catpack {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const std::string kSettings =
    R"({"CurrentHighestScore": 1500.0, "HighestScore": 1500.0, "IgnoreTutorialLevel": 1})";

// The game's own stores on a data folder, as the desktop keeps them, with a remote source.
struct Stores {
  Stores(cp::ContinuationQueue& mainThread, const fs::path& dataDir, const std::string& remote)
      : usable(cp::DataDirectory::Ensure(dataDir) ? dataDir : fs::path()),
        settings(usable.empty() ? fs::path() : usable / cp::FileStoredSettings::kFileName),
        database(std::make_shared<cp::ServiceDatabase>(mainThread, usable)),
        analytics(database),
        remoteConfig(mainThread, cp::RemoteConfigSettings{remote, 500ms}) {}

  fs::path usable;
  cp::FileStoredSettings settings;
  std::shared_ptr<cp::ServiceDatabase> database;
  cp::SqliteAnalytics analytics;
  cp::RemoteConfigService remoteConfig;
};

// Spoils a data folder; what it returns is kept alive for the run (a lock another process would hold).
using Spoil = std::function<std::shared_ptr<void>(const fs::path& dataDir)>;

struct Breakage {
  const char* name;
  Spoil spoil;
  std::string remotePath;        // on the loopback server; empty: the shipped remote values file
  const char* logged;            // part of the one error line that names the problem
  bool settingsSpoiled = false;  // the settings file itself is the problem: its best is kept aside
};

void PrintTo(const Breakage& breakage, std::ostream* out) {
  *out << breakage.name;
}

class BrokenStorageRunTest : public ::testing::TestWithParam<Breakage> {
 protected:
  void SetUp() override {
    testing::ResetProcessStatics();
    root =
        fs::temp_directory_path() / ("catpack_broken_" + std::to_string(::getpid()) + "_" + GetParam().name);
    dataDir = root / "data";
    fs::remove_all(root);
    fs::create_directories(dataDir);
    std::ofstream(dataDir / "settings.json") << kSettings;
    cp::ContinuationQueue queue;
    cp::SqliteAnalytics(queue, dataDir).LogEvent("earlier");
  }
  void TearDown() override { fs::remove_all(root); }

  std::vector<std::string> NamedLines(const GameHarness& game) const {
    std::vector<std::string> named;
    for (const auto& [level, line] : game.log)
      if (level == cp::LogLevel::Error && line.find(GetParam().logged) != std::string::npos)
        named.push_back(line);
    return named;
  }

  static std::string Errors(const GameHarness& game) {
    std::string all;
    for (const auto& [level, line] : game.log)
      if (level == cp::LogLevel::Error) all += line.substr(0, 300) + "\n";
    return all;
  }

  std::string Remote(const cp::test::LoopbackServer& server) const {
    if (!GetParam().remotePath.empty()) return server.Url(GetParam().remotePath);
    return (fs::path(CATPACK_SOURCE_DIR) / "assets" / "config" / "remote_config.json").string();
  }

  fs::path root;
  fs::path dataDir;
};

// The game starts on the broken folder, plays a run, keeps the best it had (where it was, or in the copy
// kept aside when the settings file was the problem), names the problem in one short error line and quits
// at once.
TEST_P(BrokenStorageRunTest, TheGameStartsPlaysARunKeepsTheBestAndQuitsAtOnce) {
  cp::test::LoopbackServer server;
  const std::shared_ptr<void> held = GetParam().spoil(dataDir);
  GameHarness game;
  auto stores = std::make_unique<Stores>(game.world.Continuations(), dataDir, Remote(server));
  game.world.Provide<cp::StoredSettings>(stores->settings);
  game.world.Provide<cp::Analytics>(stores->analytics);
  game.world.Provide<cp::RemoteConfig>(stores->remoteConfig);

  game.Start(0);
  game.Seconds(1);
  ASSERT_TRUE(game.Click("PlayButton"));
  game.Seconds(12);
  const auto* run = game.Get<GameSettings>("GameSettings");
  ASSERT_NE(run, nullptr) << "the run scene is up";
  EXPECT_GT(run->dis, 10.0f) << "the pack ran";
  const bool bestInPlay = !GetParam().settingsSpoiled && !stores->usable.empty();
  if (bestInPlay) {
    EXPECT_EQ(stores->settings.GetFloat("HighestScore"), 1500.0f);
  }
  // A remote server's failure comes in real time: the game plays on meanwhile.
  const auto started = std::chrono::steady_clock::now();
  while (NamedLines(game).empty() && std::chrono::steady_clock::now() - started < 5s) {
    game.Frames(1);
    std::this_thread::sleep_for(5ms);
  }

  const auto quitting = std::chrono::steady_clock::now();
  game.world.DestroyAll();
  stores.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - quitting, 5s) << "a quit never waits on storage or a server";

  const auto named = NamedLines(game);
  ASSERT_EQ(named.size(), 1u) << "one line names the problem; errors:\n" << Errors(game);
  // Short: the file names aside (they are as long as the machine's folders make them).
  std::string line = named[0];
  for (size_t at; (at = line.find(dataDir.string())) != std::string::npos;)
    line.erase(at, dataDir.string().size()).insert(at, 1, 'D');
  EXPECT_LT(line.size(), 250u) << line.substr(0, 400);
  if (bestInPlay) {
    EXPECT_EQ(cp::FileStoredSettings(dataDir / "settings.json").GetFloat("HighestScore"), 1500.0f);
  }
  if (GetParam().settingsSpoiled) {
    EXPECT_TRUE(fs::exists(fs::symlink_status(dataDir / "settings.json.corrupt-1")));
  }
}

void Replace(const fs::path& file, const std::string& text) {
  fs::remove_all(file);
  std::ofstream(file, std::ios::binary) << text;
}

Spoil Just(std::function<void(const fs::path&)> spoil) {
  return [spoil](const fs::path& dir) {
    spoil(dir);
    return std::shared_ptr<void>();
  };
}

// The settings file with its best, holding `junk` as well.
Spoil SettingsWith(std::string junk) {
  return Just([junk](const fs::path& dir) {
    Replace(dir / "settings.json", kSettings.substr(0, kSettings.size() - 1) + ", \"Junk\": " + junk + "}");
  });
}

// The analytics database locked, as another process writing it would hold it.
std::shared_ptr<void> LockDatabase(const fs::path& dir) {
  sqlite3* other = nullptr;
  sqlite3_open((dir / "analytics.db").c_str(), &other);
  sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
  return std::shared_ptr<void>(other, [](void* db) { sqlite3_close(static_cast<sqlite3*>(db)); });
}

INSTANTIATE_TEST_SUITE_P(
    Breakages, BrokenStorageRunTest,
    ::testing::Values(
        Breakage{"SettingsDeeplyNested", SettingsWith(std::string(50000, '[') + std::string(50000, ']')), "",
                 "nesting deeper than 64 levels", true},
        Breakage{"SettingsNumberTooLarge", SettingsWith("1e999"), "", "the number 1e999 is out of range",
                 true},
        Breakage{"SettingsFifo", Just([](const fs::path& dir) {
                   fs::remove(dir / "settings.json");
                   ::mkfifo((dir / "settings.json").c_str(), 0600);
                 }),
                 "", "cannot be read", true},
        Breakage{"DatabaseGarbage",
                 Just([](const fs::path& dir) { Replace(dir / "analytics.db", "garbage"); }), "",
                 "started a new one"},
        Breakage{"DatabaseTruncated",
                 Just([](const fs::path& dir) { fs::resize_file(dir / "analytics.db", 1000); }), "",
                 "started a new one"},
        Breakage{"DatabaseIsAFolder", Just([](const fs::path& dir) {
                   fs::remove(dir / "analytics.db");
                   fs::create_directories(dir / "analytics.db" / "x");
                 }),
                 "", "started a new one"},
        Breakage{"DatabaseLocked", LockDatabase, "", "locked by another process"},
        Breakage{"DataFolderIsAFile", Just([](const fs::path& dir) { Replace(dir, "a file"); }), "",
                 "analytics are off for this session"},
        Breakage{"RemoteDeeplyNested", Just([](const fs::path&) {}), "/deep",
                 "nesting deeper than 64 levels"},
        Breakage{"RemoteSlowDrip", Just([](const fs::path&) {}), "/drip", "no complete answer within 500 ms"},
        Breakage{"RemoteHugeBody", Just([](const fs::path&) {}), "/huge", "larger than 1048576 bytes"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace catpack
