#include "platform/services/ServiceDatabase.h"

#include <sqlite3.h>

#include <chrono>

#include "platform/core/Log.h"
#include "platform/services/ServiceError.h"
#include "platform/services/SqliteConnection.h"
#include "platform/services/SqliteStatement.h"
#include "platform/services/WorkerThread.h"
#include "platform/storage/AtomicFile.h"

namespace cp {
namespace {

constexpr std::string_view kSchema = R"sql(
CREATE TABLE IF NOT EXISTS events(
  id INTEGER PRIMARY KEY, name TEXT NOT NULL, time REAL NOT NULL);
CREATE TABLE IF NOT EXISTS event_params(
  event_id INTEGER NOT NULL REFERENCES events(id), position INTEGER NOT NULL,
  name TEXT NOT NULL, value TEXT NOT NULL, PRIMARY KEY(event_id, position));
CREATE TABLE IF NOT EXISTS user_properties(
  id INTEGER PRIMARY KEY, name TEXT NOT NULL, value TEXT NOT NULL, time REAL NOT NULL);
CREATE TABLE IF NOT EXISTS user_ids(
  id INTEGER PRIMARY KEY, value TEXT NOT NULL, time REAL NOT NULL);
CREATE TABLE IF NOT EXISTS attribution_events(
  id INTEGER PRIMARY KEY, token TEXT NOT NULL, time REAL NOT NULL);
)sql";

// A lock held by another process: the file is sound, only not ours to write now.
bool IsBusy(const ServiceError& error) {
  const int primary = error.code & 0xFF;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// The whole file is read once at open, so damage anywhere shows now rather than in the middle of a session.
void CheckIntact(SqliteConnection& connection) {
  SqliteStatement check(connection.Handle(), "PRAGMA quick_check");
  const std::string verdict = check.Step() ? check.Text(0) : std::string();
  if (verdict != "ok")
    throw ServiceError(connection.File().string() + ": damaged: " + verdict, SQLITE_CORRUPT);
}

// The database file opened for writing, checked and with its schema, before any statement is prepared on it.
class WritableDatabase : public SqliteConnection {
 public:
  explicit WritableDatabase(const std::filesystem::path& file) : SqliteConnection(file, Mode::ReadWrite) {
    SetBusyTimeout(kOpenBusyMs);
    CheckIntact(*this);
    Execute(kSchema);
    SetBusyTimeout(kWriteBusyMs);
  }

 private:
  // A lock held elsewhere at start is given up on soon, so a quit never waits long for it.
  static constexpr int kOpenBusyMs = 250;
  static constexpr int kWriteBusyMs = 2000;
};

double Now() {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

// The connection and its prepared statements; used only on the worker thread once constructed.
class ServiceDatabase::Writer {
 public:
  explicit Writer(const std::filesystem::path& file)
      : connection(file),
        begin(connection.Handle(), "BEGIN"),
        commit(connection.Handle(), "COMMIT"),
        event(connection.Handle(), "INSERT INTO events(name, time) VALUES(?, ?)"),
        param(connection.Handle(),
              "INSERT INTO event_params(event_id, position, name, value) VALUES(?, ?, ?, ?)"),
        property(connection.Handle(), "INSERT INTO user_properties(name, value, time) VALUES(?, ?, ?)"),
        userId(connection.Handle(), "INSERT INTO user_ids(value, time) VALUES(?, ?)"),
        attribution(connection.Handle(), "INSERT INTO attribution_events(token, time) VALUES(?, ?)") {}

  // Writes the batch in one transaction; on failure nothing of it is kept and the failure's own
  // ServiceError is thrown.
  void Write(const std::vector<Pending>& batch) {
    begin.Run();
    try {
      for (const auto& item : batch) WriteOne(item);
      commit.Run();
    } catch (const ServiceError&) {
      // SQLite may have rolled back already (a full disk does); a failing rollback must not hide the cause.
      if (connection.InTransaction()) {
        try {
          connection.Execute("ROLLBACK");
        } catch (const ServiceError&) {
        }
      }
      throw;
    }
  }

 private:
  void WriteOne(const Pending& item) {
    const auto& record = item.record;
    if (item.attribution) return attribution.Bind(1, record.value).Bind(2, item.time).Run();
    switch (record.kind) {
      case AnalyticsRecord::Kind::Event:
        event.Bind(1, record.name).Bind(2, item.time).Run();
        WriteParams(connection.LastInsertId(), record.params);
        break;
      case AnalyticsRecord::Kind::UserProperty:
        property.Bind(1, record.name).Bind(2, record.value).Bind(3, item.time).Run();
        break;
      case AnalyticsRecord::Kind::UserId:
        userId.Bind(1, record.value).Bind(2, item.time).Run();
        break;
    }
  }

  void WriteParams(int64_t eventId, const AnalyticsParams& params) {
    for (size_t i = 0; i < params.size(); ++i) {
      param.Bind(1, eventId).Bind(2, int64_t(i)).Bind(3, params[i].first).Bind(4, params[i].second).Run();
    }
  }

  WritableDatabase connection;
  SqliteStatement begin, commit, event, param, property, userId, attribution;
};

ServiceDatabase::ServiceDatabase(ContinuationQueue& mainThread, const std::filesystem::path& dataDirectory)
    : poster(mainThread),
      file(dataDirectory.empty() ? std::filesystem::path() : FileIn(dataDirectory)),
      worker(std::make_unique<WorkerThread>()) {
  // No data directory: whoever found that has said so.
  if (file.empty()) {
    off = true;
    return;
  }
  worker->Post([this] { Open(); });
}

ServiceDatabase::~ServiceDatabase() {
  Flush();
  worker.reset();
  // The main thread may not drain again after this, so say it here, with the cause.
  if (!pending.empty()) {
    Log::Error(file.string() + ": " + std::to_string(pending.size()) +
               " analytics records could not be written (" + lastFailure + ")");
  }
}

std::filesystem::path ServiceDatabase::FileIn(const std::filesystem::path& dataDirectory) {
  return dataDirectory / "analytics.db";
}

void ServiceDatabase::Append(AnalyticsRecord record) {
  Push({false, std::move(record), Now()});
}

void ServiceDatabase::AppendAttribution(std::string token) {
  Push({true, {AnalyticsRecord::Kind::Event, {}, {}, std::move(token)}, Now()});
}

void ServiceDatabase::Flush() {
  {
    std::lock_guard lock(mutex);
    if (!pending.empty() && !roundScheduled) {
      roundScheduled = true;
      worker->Post([this] { WriteRound(); });
    }
  }
  worker->WaitIdle();
}

void ServiceDatabase::Push(Pending item) {
  std::lock_guard lock(mutex);
  if (off) return;
  pending.push_back(std::move(item));
  if (roundScheduled) return;
  roundScheduled = true;
  worker->Post([this] { WriteRound(); });
}

// Runs on the worker, before any write round.
void ServiceDatabase::Open() {
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  writer = OpenOrRemake();
  if (writer) return;
  std::lock_guard lock(mutex);
  off = true;
  pending.clear();
}

std::unique_ptr<ServiceDatabase::Writer> ServiceDatabase::OpenOrRemake() {
  constexpr const char* kOff = "; analytics are off for this session";
  std::string reason;
  try {
    return std::make_unique<Writer>(file);
  } catch (const ServiceError& e) {
    if (IsBusy(e)) {
      Note(file.string() + " is locked by another process (" + e.what() + ")" + kOff);
      return nullptr;
    }
    reason = e.what();
  }
  // The connection's messages start with the file's name, which the lines below say already.
  if (reason.starts_with(file.string() + ": ")) reason.erase(0, file.string().size() + 2);
  // Kept, not deleted: the records in it may still be read by hand. Its journals go with it, so none is
  // applied to the new file.
  const auto aside = AtomicFile::FreeAsidePath(file);
  std::error_code error;
  if (aside.empty() || !std::filesystem::exists(std::filesystem::symlink_status(file, error))) {
    Note("cannot use " + file.string() + " (" + reason + ")" + kOff);
    return nullptr;
  }
  std::filesystem::rename(file, aside, error);
  if (error) {
    Note("cannot use " + file.string() + " (" + reason + ") nor move it aside (" + error.message() + ")" +
         kOff);
    return nullptr;
  }
  for (const char* journal : {"-journal", "-wal", "-shm"}) {
    std::error_code ignored;
    std::filesystem::rename(file.string() + journal, aside.string() + journal, ignored);
  }
  try {
    auto remade = std::make_unique<Writer>(file);
    Note("cannot use " + file.string() + " (" + reason + "); kept it as " + aside.string() +
         " and started a new one");
    return remade;
  } catch (const ServiceError& e) {
    Note("cannot use " + file.string() + " (" + reason + "); kept it as " + aside.string() +
         ", but a new one cannot be made either (" + e.what() + ")" + kOff);
    return nullptr;
  }
}

// Runs on the worker: takes everything pending and writes it. A failed batch goes back to the front of the
// queue so the next round tries it again; the failure is noted once per run of failures.
void ServiceDatabase::WriteRound() {
  std::vector<Pending> batch;
  {
    std::lock_guard lock(mutex);
    batch.swap(pending);
    roundScheduled = false;
  }
  if (!writer) return;  // analytics are off
  try {
    writer->Write(batch);
    std::lock_guard lock(mutex);
    failing = false;
  } catch (const ServiceError& e) {
    std::lock_guard lock(mutex);
    pending.insert(pending.begin(), std::make_move_iterator(batch.begin()),
                   std::make_move_iterator(batch.end()));
    lastFailure = e.what();
    if (failing) return;
    failing = true;
    Note(file.string() + ": cannot write analytics: " + lastFailure);
  }
}

// From the worker: the line is logged on the main thread, where log sinks run.
void ServiceDatabase::Note(std::string line) const {
  poster.Post([line = std::move(line)] { Log::Error(line); });
}

}  // namespace cp
