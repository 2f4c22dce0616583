/*
 * Lets attribution events through to the shared database only after a successful Start; before
 * that they are dropped.
 */
#include "platform/services/SqliteAttribution.h"

#include "platform/core/Log.h"
#include "platform/services/ServiceDatabase.h"

namespace cp {

SqliteAttribution::SqliteAttribution(std::shared_ptr<ServiceDatabase> database)
    : database(std::move(database)) {}

bool SqliteAttribution::Start(const AttributionSettings& startSettings) {
  // A repeated Start reports success but keeps the first settings, even when the new ones hold no
  // token.
  if (started) return true;
  if (startSettings.appToken.empty()) {
    Log::Error("attribution: no app token configured; the service is not started");
    return false;
  }
  settings = startSettings;
  started = true;
  return true;
}

void SqliteAttribution::TrackEvent(const AttributionEvent& event) {
  if (started) database->AppendAttribution(event.token);
}

}  // namespace cp
