#include "platform/services/ServiceDatabase.h"

#include <chrono>

#include "platform/core/Log.h"
#include "platform/services/ServiceError.h"
#include "platform/services/SqliteConnection.h"
#include "platform/services/SqliteStatement.h"
#include "platform/services/WorkerThread.h"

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

double Now() {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

// The connection and its prepared statements; used only on the worker thread once constructed.
class ServiceDatabase::Writer {
 public:
  explicit Writer(const std::filesystem::path& file)
      : connection(file, SqliteConnection::Mode::ReadWrite),
        schema((connection.Execute(kSchema), 0)),
        begin(connection.Handle(), "BEGIN"),
        commit(connection.Handle(), "COMMIT"),
        event(connection.Handle(), "INSERT INTO events(name, time) VALUES(?, ?)"),
        param(connection.Handle(),
              "INSERT INTO event_params(event_id, position, name, value) VALUES(?, ?, ?, ?)"),
        property(connection.Handle(), "INSERT INTO user_properties(name, value, time) VALUES(?, ?, ?)"),
        userId(connection.Handle(), "INSERT INTO user_ids(value, time) VALUES(?, ?)"),
        attribution(connection.Handle(), "INSERT INTO attribution_events(token, time) VALUES(?, ?)") {}

  // Writes the batch in one transaction; on failure nothing of it is kept and ServiceError is thrown.
  void Write(const std::vector<Pending>& batch) {
    begin.Run();
    try {
      for (const auto& item : batch) WriteOne(item);
      commit.Run();
    } catch (const ServiceError&) {
      connection.Execute("ROLLBACK");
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

  SqliteConnection connection;
  int schema;  // orders schema creation before the statements that need it
  SqliteStatement begin, commit, event, param, property, userId, attribution;
};

ServiceDatabase::ServiceDatabase(ContinuationQueue& mainThread, const std::filesystem::path& dataDirectory)
    : poster(mainThread), file(FileIn(dataDirectory)) {
  std::error_code error;
  std::filesystem::create_directories(dataDirectory, error);
  if (error)
    throw ServiceError(dataDirectory.string() + ": cannot create data directory: " + error.message());
  try {
    writer = std::make_unique<Writer>(file);
  } catch (const ServiceError& e) {
    const std::string reason = e.what();
    throw ServiceError(reason.starts_with(file.string()) ? reason : file.string() + ": " + reason);
  }
  worker = std::make_unique<WorkerThread>();
}

ServiceDatabase::~ServiceDatabase() {
  Flush();
  worker.reset();
  // The main thread may not drain again after this, so say it here.
  if (!pending.empty()) {
    Log::Error(file.string() + ": " + std::to_string(pending.size()) +
               " analytics records could not be written");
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
  pending.push_back(std::move(item));
  if (roundScheduled) return;
  roundScheduled = true;
  worker->Post([this] { WriteRound(); });
}

// Runs on the worker: takes everything pending and writes it. A failed batch goes back to the front of the
// queue so the next round tries it again; the failure is logged once per run of failures.
void ServiceDatabase::WriteRound() {
  std::vector<Pending> batch;
  {
    std::lock_guard lock(mutex);
    batch.swap(pending);
    roundScheduled = false;
  }
  try {
    writer->Write(batch);
    std::lock_guard lock(mutex);
    failing = false;
  } catch (const ServiceError& e) {
    std::lock_guard lock(mutex);
    pending.insert(pending.begin(), std::make_move_iterator(batch.begin()),
                   std::make_move_iterator(batch.end()));
    if (failing) return;
    failing = true;
    poster.Post([message = file.string() + ": cannot write analytics: " + e.what()] { Log::Error(message); });
  }
}

}  // namespace cp
