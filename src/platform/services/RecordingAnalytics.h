#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/services/Analytics.h"

namespace cp {

// Analytics for headless runs and tests: keeps the first records in order (as many as fit kKept records and
// kTextRoom bytes of text, in room reserved up front) and hands each to an optional sink (the scenario
// runner turns them into trace lines). Reporting takes no heap memory, also past the kept records.
class RecordingAnalytics : public Analytics {
 public:
  using Sink = std::function<void(const AnalyticsRecord&)>;
  static constexpr std::size_t kKept = 4096;
  static constexpr std::size_t kTextRoom = 256 * 1024;

  explicit RecordingAnalytics(Sink sink = {});

  // The kept records, oldest first (made from the kept texts when asked for).
  const std::vector<AnalyticsRecord>& Records() const;
  void Clear();

 protected:
  void Record(AnalyticsRecord record) override;

 private:
  // A kept record: its texts stand one after another in `text`, their lengths in `lengths` from `first`.
  struct Kept {
    AnalyticsRecord::Kind kind;
    std::size_t first;
    std::size_t params;
  };
  void Keep(const AnalyticsRecord& record);
  void KeepText(const std::string& part);

  Sink sink;
  std::vector<Kept> kept;
  std::vector<std::uint32_t> lengths;
  std::string text;
  mutable std::vector<AnalyticsRecord> records;  // the kept records made so far
  mutable std::size_t madeText = 0, madeLengths = 0;
};

}  // namespace cp
