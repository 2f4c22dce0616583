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
// Appends return at once; a worker thread writes them in batches, one transaction each. Flush and the
// destructor wait until everything appended so far is written. A failed write is logged on the main thread
// (through the queue given at construction).
class ServiceDatabase {
 public:
  // Creates the data directory if needed and opens (or creates) the database; throws ServiceError.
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
  void WriteRound();

  ContinuationPoster poster;
  std::filesystem::path file;
  std::unique_ptr<Writer> writer;
  std::mutex mutex;
  std::vector<Pending> pending;
  bool roundScheduled = false;
  bool failing = false;
  std::unique_ptr<WorkerThread> worker;  // last: joined first
};

}  // namespace cp
