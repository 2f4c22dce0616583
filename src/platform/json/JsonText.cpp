/*
 * Feeds text to a depth-limited SAX handler that builds the document as it goes, and shortens
 * values for log lines. A refusal by the handler and a thrown exception both end in an empty
 * optional with the error filled in.
 */
#include "platform/json/JsonText.h"

#include <exception>

#include "platform/core/Log.h"
#include "platform/json/BoundedSax.h"

namespace cp {

std::optional<nlohmann::json> JsonText::Parse(std::string_view text, std::string& error) {
  nlohmann::json document;
  BoundedSax sax(document, kMaxDepth);
  try {
    if (nlohmann::json::sax_parse(text, &sax)) return document;
    // The handler's own reason goes first when it gave one.
    error = sax.Error().empty() ? "not valid JSON" : sax.Error();
  } catch (const std::exception& e) {
    error = "not valid JSON: " + Log::Excerpt(e.what(), 160);
  }
  return std::nullopt;
}

std::string JsonText::Brief(const nlohmann::json& value) {
  if (value.is_string()) return "string \"" + Log::Excerpt(value.get_ref<const std::string&>(), 24) + "\"";
  if (value.is_array()) return "array of " + std::to_string(value.size());
  if (value.is_object()) return "object of " + std::to_string(value.size()) + " members";
  if (value.is_binary()) return "binary";
  return value.dump();  // a number, true, false or null: short by nature
}

}  // namespace cp
