#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/json/JsonFields.h"

namespace cp {

// A record read from JSON, or the reason it could not be read.
template <class Record>
struct JsonResult {
  std::optional<Record> value;
  std::string error;

  explicit operator bool() const { return value.has_value(); }
};

// Reads records from JSON text. The text must hold one object; its members fill the record's declared
// members. Text that is not JSON, a top level that is not an object, or a member of the wrong type or
// out of range fails with a message naming the member; reading never throws.
class JsonReader {
 public:
  template <JsonRecord Record>
  static JsonResult<Record> Read(std::string_view text, Record record = Record{}) {
    std::string error;
    const std::optional<nlohmann::json> document = Parse(text, error);
    if (!document) return {std::nullopt, std::move(error)};
    if (auto failure = json_detail::ReadValue(*document, record, ""))
      return {std::nullopt, std::move(*failure)};
    return {std::move(record), {}};
  }

  // The parsed document, or nothing with `error` set to why the text is not JSON.
  static std::optional<nlohmann::json> Parse(std::string_view text, std::string& error);
};

}  // namespace cp
