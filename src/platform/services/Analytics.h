#pragma once
#include <string>
#include <string_view>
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
//
// Each record is made in the storage of the one before when the service gave that back (Reuse): a service
// that keeps the texts in room of its own then reports without taking heap memory.
class Analytics {
 public:
  Analytics();
  virtual ~Analytics() = default;

  void LogEvent(std::string_view name);
  void LogEvent(std::string_view name, std::string_view param, std::string_view value);
  void LogEvent(std::string_view name, const AnalyticsParams& params);
  void SetUserProperty(std::string_view name, std::string_view value);
  void SetUserId(std::string_view userId);

 protected:
  virtual void Record(AnalyticsRecord record) = 0;
  // Hands back a record the service is done with, for the next one to be made in.
  void Reuse(AnalyticsRecord record);

 private:
  // Room made up front for a record's texts and parameters, so that the first long one takes no heap memory.
  static constexpr std::size_t kParamRoom = 16;
  static constexpr std::size_t kTextRoom = 48;
  AnalyticsRecord Make(AnalyticsRecord::Kind kind, std::string_view name, std::string_view value);
  void SetParamCount(AnalyticsRecord& record, std::size_t count);

  AnalyticsRecord spare;
  AnalyticsParams spareParams;  // parameters of a longer record, kept with their room
};

}  // namespace cp
