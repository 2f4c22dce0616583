/*
 * Turns the library's parse exceptions into an empty result with the reason in error, which
 * success leaves untouched.
 */
#include "platform/json/JsonReader.h"

namespace cp {

std::optional<nlohmann::json> JsonReader::Parse(std::string_view text, std::string& error) {
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    error = std::string("not valid JSON: ") + e.what();
    return std::nullopt;
  }
}

}  // namespace cp
