/*
 * Forwards each analytics record and each flush to a ServiceDatabase held by shared pointer, which
 * may be the caller's own, already shared with others, or one created here.
 */
#include "platform/services/SqliteAnalytics.h"

#include "platform/services/ServiceDatabase.h"

namespace cp {

SqliteAnalytics::SqliteAnalytics(std::shared_ptr<ServiceDatabase> database) : database(std::move(database)) {}

SqliteAnalytics::SqliteAnalytics(ContinuationQueue& mainThread, const std::filesystem::path& dataDirectory)
    : database(std::make_shared<ServiceDatabase>(mainThread, dataDirectory)) {}

void SqliteAnalytics::Flush() {
  database->Flush();
}

void SqliteAnalytics::Record(AnalyticsRecord record) {
  database->Append(std::move(record));
}

}  // namespace cp
