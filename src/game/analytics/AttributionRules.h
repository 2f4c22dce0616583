#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "game/analytics/EventConfig.h"

namespace catpack {

// Matching of analytics reports against the attribution rules in force (MyRemoteConfig::eventConfigs):
// every rule of the report's rule event that matches sends its token, in list order.
class AttributionRules {
 public:
  // The kinds of rule one event function looks at.
  struct Kinds {
    std::optional<int32_t> count = std::nullopt;  // comparison on "count" with this value
    bool placement = false;                       // a "placement" rule always matches
    bool log = false;                             // a "log" rule always matches
    std::string_view valueName = {};              // a value rule: this paramName ...
    std::string_view value = {};                  // ... whose paramValue must equal the reported value
    bool screen = false;                          // every rule of the event matches

    bool Matches(const EventConfig& rule) const;
  };

  static void Apply(std::string_view ruleEvent, const Kinds& kinds);
  static void Apply(std::string_view ruleEvent, const std::function<bool(const EventConfig&)>& matches);

  // A rule's paramValue read as a 32-bit decimal whole number (optional sign, surrounding blanks allowed).
  static std::optional<int32_t> ParseWholeNumber(std::string_view text);

  // Whether `value` compares with the rule's number as its comparisonMethod says (">", "<", "="). A rule
  // whose number cannot be read never matches, and the walk goes on with the next rule.
  static bool Compares(const EventConfig& rule, int32_t value);
  static bool Compares(const EventConfig& rule, float value);

  // Logs each comparison rule whose paramValue is not a whole number; called once per rule list read.
  static void ReportUnreadable(const std::vector<EventConfig>& rules);
};

}  // namespace catpack
