#pragma once
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/ContinuationQueue.h"
#include "platform/services/Analytics.h"

namespace cp {

class SqliteConnection;
class WorkerThread;

// The local store of analytics records and attribution events: one SQLite file in the data directory.
// Appends return at once; a worker thread opens the database and writes them in batches, one transaction
// each. Flush and the destructor wait until everything appended so far is written.
//
// It never stops the game: a file that cannot be used (not a database, damaged, a folder in its place) is
// moved aside as <file>.corrupt-<n> and a new one made; when that fails too, or the file is locked by
// another process, or there is no data directory (an empty path), analytics are off for the session and
// appends are dropped. What happened is logged once on the main thread (through the queue given at
// construction); so is a write failure, with its own cause, and at the end what could not be written.
class ServiceDatabase {
 public:
  ServiceDatabase(ContinuationQueue& mainThread, const std::filesystem::path& dataDirectory);
  ~ServiceDatabase();
  ServiceDatabase(const ServiceDatabase&) = delete;
  ServiceDatabase& operator=(const ServiceDatabase&) = delete;

  // The database file inside a data directory.
  static std::filesystem::path FileIn(const std::filesystem::path& dataDirectory);

  void Append(AnalyticsRecord record);
  void AppendAttribution(std::string token);
  void Flush();
  const std::filesystem::path& File() const { return file; }

 private:
  struct Pending {
    bool attribution = false;  // an attribution token in record.value
    AnalyticsRecord record;
    double time = 0;  // seconds since the Unix epoch
  };
  class Writer;

  void Push(Pending pending);
  void Open();
  std::unique_ptr<Writer> OpenOrRemake();
  void WriteRound();
  void Note(std::string line) const;

  ContinuationPoster poster;
  std::filesystem::path file;
  std::unique_ptr<Writer> writer;  // worker only once the open has run
  std::mutex mutex;                // guards the five below
  std::vector<Pending> pending;
  bool roundScheduled = false;
  bool failing = false;
  std::string lastFailure;  // the cause of the latest failed write
  bool off = false;
  std::unique_ptr<WorkerThread> worker;  // last: joined first
};

}  // namespace cp
