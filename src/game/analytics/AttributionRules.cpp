/*
 * Narrows the rule list by event name, then by the kind of match the report asks for, and passes
 * the token of each match to MyRemoteConfig::TrackingAttributionEvent. Rules keep their numbers as
 * text, so a comparison parses paramValue each time it runs. ReportUnreadable uses the same parser
 * when a list is read, which lets matching skip a bad number silently.
 */
#include "game/analytics/AttributionRules.h"

#include <array>
#include <charconv>
#include <string>

#include "game/analytics/MyRemoteConfig.h"
#include "platform/core/Log.h"

namespace catpack {

namespace {

constexpr std::array<std::string_view, 4> kScreenEvents = {"home_screen", "setting_screen", "revive_screen",
                                                           "gameover_screen"};
constexpr std::array<std::string_view, 3> kGameEndComparisons = {"gold_earned", "fish_earned",
                                                                 "total_play_time"};

template <class Value>
bool ComparesAs(const EventConfig& rule, Value value) {
  const std::optional<int32_t> number = AttributionRules::ParseWholeNumber(rule.paramValue);
  if (!number) return false;
  // For a float report the bound becomes a float too, so a large bound is rounded: 16777217
  // compares as 16777216.
  const Value bound = static_cast<Value>(*number);
  if (value > bound && rule.comparisonMethod == ">") return true;
  if (value < bound && rule.comparisonMethod == "<") return true;
  // A comparisonMethod other than the three signs ends up here and gives false.
  return value == bound && rule.comparisonMethod == "=";
}

bool IsComparisonRule(const EventConfig& rule) {
  // Screen events are ruled out first, so even a "count" rule on one of them is not expected to
  // hold a number.
  for (std::string_view screen : kScreenEvents)
    if (rule.eventName == screen) return false;
  if (rule.paramName == "count") return true;
  if (rule.eventName != "game_end") return false;
  for (std::string_view name : kGameEndComparisons)
    if (rule.paramName == name) return true;
  return false;
}

}  // namespace

// The tests run in order and the first kind that applies decides: a "count" rule whose comparison
// fails returns false without being tried as another kind.
bool AttributionRules::Kinds::Matches(const EventConfig& rule) const {
  if (screen) return true;
  if (count && rule.paramName == "count") return Compares(rule, *count);
  if (placement && rule.paramName == "placement") return true;
  if (log && rule.paramName == "log") return true;
  // An empty valueName means no value rule was asked for; without that test, a rule with empty
  // paramName and paramValue would match the defaults.
  return !valueName.empty() && rule.paramName == valueName && rule.paramValue == value;
}

void AttributionRules::Apply(std::string_view ruleEvent, const Kinds& kinds) {
  Apply(ruleEvent, [&kinds](const EventConfig& rule) { return kinds.Matches(rule); });
}

void AttributionRules::Apply(std::string_view ruleEvent,
                             const std::function<bool(const EventConfig&)>& matches) {
  if (!MyRemoteConfig::eventConfigs) return;
  // A copy, so that nothing a tracked event sets off can change the list under the walk.
  const std::vector<EventConfig> rules = *MyRemoteConfig::eventConfigs;
  // The walk does not stop at a match, so one report can send several tokens.
  for (const EventConfig& rule : rules)
    if (rule.eventName == ruleEvent && matches(rule))
      MyRemoteConfig::TrackingAttributionEvent(rule.eventToken);
}

std::optional<int32_t> AttributionRules::ParseWholeNumber(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
  // from_chars accepts a minus sign but no plus, so a plus is removed by hand, and "+-5" is then
  // refused.
  const bool plus = text.starts_with('+');
  if (plus) text.remove_prefix(1);
  if (text.empty() || (plus && text.front() == '-')) return std::nullopt;
  int32_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text has to be used up: " +12 " gives 12, "12.5" stops at the point and is refused,
  // and "2147483648" is out of range.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

bool AttributionRules::Compares(const EventConfig& rule, int32_t value) {
  return ComparesAs(rule, value);
}

bool AttributionRules::Compares(const EventConfig& rule, float value) {
  return ComparesAs(rule, value);
}

void AttributionRules::ReportUnreadable(const std::vector<EventConfig>& rules) {
  for (const EventConfig& rule : rules) {
    if (!IsComparisonRule(rule) || ParseWholeNumber(rule.paramValue)) continue;
    cp::Log::Error("Attribution rule \"" + cp::Log::Excerpt(rule.eventName, 40) + "\" on \"" +
                   cp::Log::Excerpt(rule.paramName, 40) + "\" skipped: paramValue \"" +
                   cp::Log::Excerpt(rule.paramValue, 40) + "\" is not a 32-bit whole number");
  }
}

}  // namespace catpack
