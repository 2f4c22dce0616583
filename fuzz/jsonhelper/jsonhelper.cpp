// Remote values are operator input: the array reader and the record reader must reject anything they cannot
// read, never crash, and give records whose numbers the rule matching can take.
#include "game/analytics/JsonHelper.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/analytics/AttributionRules.h"
#include "game/analytics/EventConfig.h"
#include "game/analytics/InterstitialConfig.h"
#include "platform/json/JsonReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto rules = catpack::JsonHelper::GetArray<catpack::EventConfig>(text);
  if (rules) {
    for (const catpack::EventConfig& rule : *rules.value) {
      catpack::AttributionRules::Compares(rule, int32_t(3));
      catpack::AttributionRules::Compares(rule, 12.5f);
    }
  } else if (rules.error.empty()) {
    __builtin_trap();  // a rejection always says why
  }
  auto pacing = cp::JsonReader::Read<catpack::InterstitialConfig>(text);
  if (!pacing && pacing.error.empty()) __builtin_trap();
  return 0;
}
