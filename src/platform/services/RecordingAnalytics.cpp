#include "platform/services/RecordingAnalytics.h"

namespace cp {

void RecordingAnalytics::Record(AnalyticsRecord record) {
  if (sink) sink(record);
  records.Add(std::move(record));
}

}  // namespace cp
