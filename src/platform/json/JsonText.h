#pragma once
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace cp {

// Untrusted JSON text in and short descriptions out: what every reader of outside input (stored settings,
// remote values, scenarios, content) uses, so hostile text is refused with a reason and never reaches a
// log line whole.
class JsonText {
 public:
  // Nesting allowed below the top level; the game's own files use well under 20.
  static constexpr int kMaxDepth = 64;

  // The document, or nothing with `error` set: text that is not JSON, nesting deeper than kMaxDepth, or a
  // number too large for a double (naming the member). Never throws.
  static std::optional<nlohmann::json> Parse(std::string_view text, std::string& error);

  // A value for a log line: its type and a short prefix, e.g. `string "aaaa..."` or `array of 3`.
  static std::string Brief(const nlohmann::json& value);
};

}  // namespace cp
