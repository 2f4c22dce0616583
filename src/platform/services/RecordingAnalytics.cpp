#include "platform/services/RecordingAnalytics.h"

namespace cp {

void RecordingAnalytics::Record(AnalyticsRecord record) {
  records.push_back(std::move(record));
  if (sink) sink(records.back());
}

}  // namespace cp
