// Splits arbitrary text with the level table's patterns, and arbitrary patterns over arbitrary text:
// every outcome must be pieces or an error, never a crash or a runaway match.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/text/Regex.h"

namespace {

constexpr std::string_view kCellPattern = R"(,(?=(?:[^"]*"[^"]*")*(?![^"]*")))";
constexpr std::string_view kLinePattern = R"(\r\n|\n\r|\n|\r)";

void Check(bool condition) {
  if (!condition) std::abort();
}

void SplitFixed(std::string_view text) {
  static const auto cells = cp::Regex::Compile(kCellPattern);
  static const auto lines = cp::Regex::Compile(kLinePattern);
  if (auto pieces = cells.value->Split(text)) {
    std::string joined;
    for (size_t i = 0; i < pieces.value->size(); ++i) joined += (i ? "," : "") + (*pieces.value)[i];
    Check(joined == text);
  }
  auto pieces = lines.value->Split(text);
  Check(bool(pieces));
  for (const std::string& line : *pieces.value) Check(line.find_first_of("\r\n") == std::string::npos);
}

// The part before the first zero byte is the pattern, the rest the subject.
void SplitArbitrary(std::string_view data) {
  const size_t cut = data.find('\0');
  if (cut == std::string_view::npos) return;
  auto regex = cp::Regex::Compile(data.substr(0, cut), cp::RegexLimits{.match = 20'000, .depth = 2'000});
  if (!regex) return;
  const std::string_view subject = data.substr(cut + 1);
  if (auto found = regex.value->Search(subject); found && found.value->has_value()) {
    Check((*found.value)->Begin() <= (*found.value)->End() && (*found.value)->End() <= subject.size());
  }
  (void)regex.value->FullMatch(subject);
  if (auto pieces = regex.value->Split(subject)) {
    Check(!pieces.value->empty());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  SplitFixed(text);
  SplitArbitrary(text);
  return 0;
}
