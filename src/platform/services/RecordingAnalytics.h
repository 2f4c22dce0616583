#pragma once
#include <functional>
#include <vector>

#include "platform/services/Analytics.h"

namespace cp {

// Analytics for headless runs and tests: keeps every record in order and hands each to an optional sink
// (the scenario runner turns them into trace lines).
class RecordingAnalytics : public Analytics {
 public:
  using Sink = std::function<void(const AnalyticsRecord&)>;

  explicit RecordingAnalytics(Sink sink = {}) : sink(std::move(sink)) {}

  const std::vector<AnalyticsRecord>& Records() const { return records; }
  void Clear() { records.clear(); }

 protected:
  void Record(AnalyticsRecord record) override;

 private:
  Sink sink;
  std::vector<AnalyticsRecord> records;
};

}  // namespace cp
