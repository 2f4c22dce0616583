// A remote configuration server's answer is outside input: the source's reader must give key/value texts
// or a short reason, and every value it gives must go through the game's readers of the two keys.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/analytics/EventConfig.h"
#include "game/analytics/InterstitialConfig.h"
#include "game/analytics/JsonHelper.h"
#include "platform/json/JsonReader.h"
#include "platform/services/RemoteSource.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto read = cp::RemoteSource::Parse(text, "fuzz");
  if (!read.values) {
    if (read.error.empty() || read.error.size() > 400) __builtin_trap();
    return 0;
  }
  for (const auto& [key, value] : *read.values) {
    (void)cp::JsonReader::Read<catpack::InterstitialConfig>(value);
    (void)catpack::JsonHelper::GetArray<catpack::EventConfig>(value);
  }
  return 0;
}
