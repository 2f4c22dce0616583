/*
 * Describe ties each JSON key to the string member it fills, so one entry of the remote rule list
 * becomes one EventConfig.
 */
#pragma once
#include <string>

#include "platform/json/JsonFields.h"

namespace catpack {

// One attribution rule: which analytics report sends which attribution token.
struct EventConfig {
  std::string eventName;
  std::string paramName;
  // Kept as text: comparison rules parse it as a whole number, while value rules compare it
  // exactly as written.
  std::string paramValue;
  std::string comparisonMethod;
  std::string eventToken;
  std::string attributionEventName;

  static void Describe(cp::JsonFields<EventConfig>& fields) {
    fields.Add("eventName", &EventConfig::eventName)
        .Add("paramName", &EventConfig::paramName)
        .Add("paramValue", &EventConfig::paramValue)
        .Add("comparisonMethod", &EventConfig::comparisonMethod)
        .Add("eventToken", &EventConfig::eventToken)
        .Add("attributionEventName", &EventConfig::attributionEventName);
  }
};

}  // namespace catpack
