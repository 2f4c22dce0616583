#pragma once
#include <string>
#include <utility>
#include <vector>

namespace cp {

// Event parameters: (name, text value) pairs, kept in the order given.
using AnalyticsParams = std::vector<std::pair<std::string, std::string>>;

// One thing reported to the analytics service.
struct AnalyticsRecord {
  enum class Kind { Event, UserProperty, UserId };

  Kind kind = Kind::Event;
  std::string name;        // event or user property name; empty for a user id
  AnalyticsParams params;  // events only
  std::string value;       // user property value or user id

  bool operator==(const AnalyticsRecord&) const = default;
};

// The analytics service. Calls return at once and report nothing back.
class Analytics {
 public:
  virtual ~Analytics() = default;

  void LogEvent(const std::string& name) { Record({AnalyticsRecord::Kind::Event, name, {}, {}}); }
  void LogEvent(const std::string& name, const std::string& param, const std::string& value) {
    Record({AnalyticsRecord::Kind::Event, name, {{param, value}}, {}});
  }
  void LogEvent(const std::string& name, const AnalyticsParams& params) {
    Record({AnalyticsRecord::Kind::Event, name, params, {}});
  }
  void SetUserProperty(const std::string& name, const std::string& value) {
    Record({AnalyticsRecord::Kind::UserProperty, name, {}, value});
  }
  void SetUserId(const std::string& userId) { Record({AnalyticsRecord::Kind::UserId, {}, {}, userId}); }

 protected:
  virtual void Record(AnalyticsRecord record) = 0;
};

}  // namespace cp
