#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/JsonFields.h"
#include "platform/json/JsonText.h"

namespace cp {

// A record read from JSON, or the reason it could not be read; `problems` names each member a read record
// left at its value and each element it skipped.
template <class Record>
struct JsonResult {
  std::optional<Record> value;
  std::string error;
  std::vector<std::string> problems;

  explicit operator bool() const { return value.has_value(); }
};

// Reads records from JSON text, member by member. The text must hold one object; its members fill the
// record's declared members. Text that is not JSON (JsonText::Parse) or a top level that is not an object
// fails with the reason; a member of the wrong type or out of range keeps its value and is named in the
// result's problems. Reading never throws.
class JsonReader {
 public:
  template <JsonRecord Record>
  static JsonResult<Record> Read(std::string_view text, Record record = Record{}) {
    std::string error;
    const std::optional<nlohmann::json> document = JsonText::Parse(text, error);
    if (!document) return {std::nullopt, std::move(error), {}};
    json_detail::Problems problems;
    if (auto failure = json_detail::ReadValue(*document, record, "", problems))
      return {std::nullopt, std::move(*failure), {}};
    return {std::move(record), {}, std::move(problems)};
  }
};

}  // namespace cp
