/*
 * Builds analytics records in recycled storage and passes them to the service's Record. Each
 * public call gets a record from Make, fills in parameters if it has some, and moves it into
 * Record. A service that calls Reuse afterwards refills `spare` for the next call; without that,
 * the next record simply starts from an empty one.
 */
#include "platform/services/Analytics.h"

namespace cp {

Analytics::Analytics() {
  spare.name.reserve(kTextRoom);
  spare.value.reserve(kTextRoom);
  spare.params.reserve(kParamRoom);
  spareParams.reserve(2 * kParamRoom);
  // These 16 ready-made parameters wait here until SetParamCount moves them into a record; the
  // reserved space lets the list reach 32 before it has to grow.
  spareParams.resize(kParamRoom);
  for (auto& [name, value] : spareParams) {
    name.reserve(kTextRoom);
    value.reserve(kTextRoom);
  }
}

void Analytics::LogEvent(std::string_view name) {
  Record(Make(AnalyticsRecord::Kind::Event, name, {}));
}

void Analytics::LogEvent(std::string_view name, std::string_view param, std::string_view value) {
  AnalyticsRecord record = Make(AnalyticsRecord::Kind::Event, name, {});
  SetParamCount(record, 1);
  record.params[0].first.assign(param);
  record.params[0].second.assign(value);
  Record(std::move(record));
}

void Analytics::LogEvent(std::string_view name, const AnalyticsParams& params) {
  AnalyticsRecord record = Make(AnalyticsRecord::Kind::Event, name, {});
  SetParamCount(record, params.size());
  for (std::size_t i = 0; i < params.size(); ++i) {
    record.params[i].first.assign(params[i].first);
    record.params[i].second.assign(params[i].second);
  }
  Record(std::move(record));
}

void Analytics::SetUserProperty(std::string_view name, std::string_view value) {
  Record(Make(AnalyticsRecord::Kind::UserProperty, name, value));
}

void Analytics::SetUserId(std::string_view userId) {
  Record(Make(AnalyticsRecord::Kind::UserId, {}, userId));
}

void Analytics::Reuse(AnalyticsRecord record) {
  spare = std::move(record);
}

AnalyticsRecord Analytics::Make(AnalyticsRecord::Kind kind, std::string_view name, std::string_view value) {
  AnalyticsRecord record = std::move(spare);
  // A moved-from record has unspecified contents, so `spare` is set to a known empty state until
  // Reuse fills it.
  spare = {};
  record.kind = kind;
  record.name.assign(name);
  record.value.assign(value);
  // The recycled record may still hold the parameters of its last use; they go back to the spare
  // list here.
  SetParamCount(record, 0);
  return record;
}

// Parameters beyond the count move to the spare list and back, keeping the room of their texts.
void Analytics::SetParamCount(AnalyticsRecord& record, std::size_t count) {
  // Going from 3 parameters to 1 puts two pairs on the spare list. Pairs taken from it still hold
  // old texts, so callers must assign both name and value of every parameter.
  auto& params = record.params;
  while (params.size() > count) {
    spareParams.push_back(std::move(params.back()));
    params.pop_back();
  }
  while (params.size() < count) {
    if (spareParams.empty()) {
      params.emplace_back();
      continue;
    }
    params.push_back(std::move(spareParams.back()));
    spareParams.pop_back();
  }
}

}  // namespace cp
