#pragma once
#include <filesystem>
#include <memory>

#include "platform/services/Analytics.h"

namespace cp {

class ContinuationQueue;
class ServiceDatabase;

// Analytics appended to the local service database (see ServiceDatabase for threading and flushing).
class SqliteAnalytics : public Analytics {
 public:
  explicit SqliteAnalytics(std::shared_ptr<ServiceDatabase> database);
  // Opens the database in `dataDirectory` (see ServiceDatabase: never fails).
  SqliteAnalytics(ContinuationQueue& mainThread, const std::filesystem::path& dataDirectory);

  // Waits until every record so far is written.
  void Flush();
  const std::shared_ptr<ServiceDatabase>& Database() const { return database; }

 protected:
  void Record(AnalyticsRecord record) override;

 private:
  std::shared_ptr<ServiceDatabase> database;
};

}  // namespace cp
