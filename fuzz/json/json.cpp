// Reads arbitrary text as records of every member kind: each read must give a record or an error.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/JsonReader.h"

namespace {

struct Rule {
  std::string eventName;
  int32_t count = 0;

  static void Describe(cp::JsonFields<Rule>& fields) {
    fields.Add("eventName", &Rule::eventName).Add("count", &Rule::count);
  }
};

struct Everything {
  int32_t whole = 0;
  float number = 0;
  bool flag = false;
  std::string text;
  Rule rule;
  std::vector<Rule> data;
  std::vector<std::string> names;
  std::vector<int32_t> counts;
  std::vector<std::vector<float>> grid;

  static void Describe(cp::JsonFields<Everything>& fields) {
    fields.Add("whole", &Everything::whole)
        .Add("number", &Everything::number)
        .Add("flag", &Everything::flag)
        .Add("text", &Everything::text)
        .Add("rule", &Everything::rule)
        .Add("data", &Everything::data)
        .Add("names", &Everything::names)
        .Add("counts", &Everything::counts)
        .Add("grid", &Everything::grid);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto record = cp::JsonReader::Read<Everything>(text);
  if (!record && record.error.empty()) __builtin_trap();
  // The same text as the array of a wrapper, the way remote lists are read.
  (void)cp::JsonReader::Read<Everything>("{\"data\":" + std::string(text) + "}");
  return 0;
}
