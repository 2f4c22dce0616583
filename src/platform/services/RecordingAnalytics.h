#pragma once
#include <functional>
#include <vector>

#include "platform/core/KeptRecord.h"
#include "platform/services/Analytics.h"

namespace cp {

// Analytics for headless runs and tests: keeps the first kKept records in order and hands each to an
// optional sink (the scenario runner turns them into trace lines).
class RecordingAnalytics : public Analytics {
 public:
  using Sink = std::function<void(const AnalyticsRecord&)>;
  static constexpr std::size_t kKept = 4096;

  explicit RecordingAnalytics(Sink sink = {}) : sink(std::move(sink)) {}

  const std::vector<AnalyticsRecord>& Records() const { return records.Entries(); }
  void Clear() { records.Clear(); }

 protected:
  void Record(AnalyticsRecord record) override;

 private:
  Sink sink;
  KeptRecord<AnalyticsRecord> records{kKept};
};

}  // namespace cp
