// A scenario file is user input to `catpack sim`: its reader must give a scenario or throw ScenarioError
// naming the member, never anything else.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "runner/Scenario.h"
#include "runner/ScenarioError.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    (void)catpack::Scenario::ParseText(text, "fuzz.json");
  } catch (const catpack::ScenarioError&) {
  }
  return 0;
}
