/*
 * Passes each record to an optional sink, keeps a compact copy, and hands the record back through
 * Reuse. Copies are stored as one long text plus a list of part lengths, in room reserved by the
 * constructor. Records cuts them back into full records on demand.
 */
#include "platform/services/RecordingAnalytics.h"

namespace cp {

RecordingAnalytics::RecordingAnalytics(Sink sink) : sink(std::move(sink)) {
  kept.reserve(kKept);
  lengths.reserve(kKept * 4);
  text.reserve(kTextRoom);
}

void RecordingAnalytics::Record(AnalyticsRecord record) {
  if (sink) sink(record);
  Keep(record);
  Reuse(std::move(record));
}

void RecordingAnalytics::Keep(const AnalyticsRecord& record) {
  std::size_t size = record.name.size() + record.value.size();
  for (const auto& [name, value] : record.params) size += name.size() + value.size();
  // Name and value, then two parts for each parameter: a record with 3 parameters needs 8 lengths.
  const std::size_t parts = 2 + 2 * record.params.size();
  // A record that does not fit is left out whole, so the reserved buffers never grow; the sink has
  // already received it.
  if (kept.size() == kKept || text.size() + size > text.capacity() ||
      lengths.size() + parts > lengths.capacity())
    return;
  kept.push_back({record.kind, lengths.size(), record.params.size()});
  // Records reads the parts back in this same order, so the two must change together.
  KeepText(record.name);
  KeepText(record.value);
  for (const auto& [name, value] : record.params) {
    KeepText(name);
    KeepText(value);
  }
}

void RecordingAnalytics::KeepText(const std::string& part) {
  lengths.push_back(std::uint32_t(part.size()));
  text += part;
}

const std::vector<AnalyticsRecord>& RecordingAnalytics::Records() const {
  const auto next = [&] {
    std::string part = text.substr(madeText, lengths[madeLengths]);
    madeText += lengths[madeLengths++];
    return part;
  };
  // Only entries added since the last call are rebuilt; the size of `records` marks where to go
  // on.
  while (records.size() < kept.size()) {
    const Kept& entry = kept[records.size()];
    AnalyticsRecord record;
    record.kind = entry.kind;
    record.name = next();
    record.value = next();
    for (std::size_t i = 0; i < entry.params; ++i) {
      // Taken in a statement of its own because the order in which arguments are evaluated is not
      // fixed, and the name must be read before the value.
      std::string name = next();
      record.params.emplace_back(std::move(name), next());
    }
    records.push_back(std::move(record));
  }
  return records;
}

void RecordingAnalytics::Clear() {
  kept.clear();
  lengths.clear();
  text.clear();
  records.clear();
  // The read positions must return to zero together with the buffers they index.
  madeText = madeLengths = 0;
}

}  // namespace cp
