// Feeds arbitrary text to the scenario reader (every member, the watch forms, the steps): it must either accept
// it or throw a ScenarioError naming the member.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "runner/Scenario.h"
#include "runner/ScenarioError.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    const auto scenario =
        catpack::Scenario::ParseText(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json");
    if (scenario.every) (void)scenario.NextStateAfter(scenario.TotalFrames());
  } catch (const catpack::ScenarioError&) {
  }
  return 0;
}
