/*
 * Wraps PCRE2 behind calls that return results: Compile builds the code and a match context
 * carrying the limits, and matching then only reads them. Search, FullMatch and Split go through
 * MatchAt, which creates match data for one call and copies the spans out before freeing it. A
 * failure travels as an error string, while "no match" is a successful result around an empty
 * optional, so callers test two layers.
 */
#include "platform/text/Regex.h"

#include <pcre2.h>

namespace cp {
namespace {

std::string ErrorText(int code) {
  PCRE2_UCHAR buffer[256];
  // A negative return means PCRE2 has no complete message for this code, so the number itself is
  // reported.
  if (pcre2_get_error_message(code, buffer, sizeof buffer) < 0) return "error " + std::to_string(code);
  return reinterpret_cast<const char*>(buffer);
}

// Frees the match data on every return path of MatchAt; copying is deleted because two owners
// would free it twice.
struct MatchData {
  pcre2_match_data* data;
  explicit MatchData(const pcre2_code* code) : data(pcre2_match_data_create_from_pattern(code, nullptr)) {}
  ~MatchData() { pcre2_match_data_free(data); }
  MatchData(const MatchData&) = delete;
  MatchData& operator=(const MatchData&) = delete;
};

RegexMatch ToMatch(pcre2_match_data* data) {
  const uint32_t count = pcre2_get_ovector_count(data);
  const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(data);
  RegexMatch match;
  match.groups.resize(count);
  for (uint32_t i = 0; i < count; ++i) {
    // The count comes from the pattern, not from this match, so groups that took no part still
    // have an entry, left with matched = false.
    if (ovector[2 * i] == PCRE2_UNSET) continue;
    match.groups[i] = {ovector[2 * i], ovector[2 * i + 1], true};
  }
  return match;
}

}  // namespace

struct Regex::Compiled {
  pcre2_code* code = nullptr;
  pcre2_match_context* context = nullptr;

  // Also runs when Compile fails halfway with null members, which PCRE2's free functions accept.
  ~Compiled() {
    pcre2_match_context_free(context);
    pcre2_code_free(code);
  }
};

Regex::Regex(std::string pattern, std::shared_ptr<const Compiled> compiled)
    : pattern(std::move(pattern)), compiled(std::move(compiled)) {}

RegexResult<Regex> Regex::Compile(std::string_view pattern, RegexLimits limits) {
  int errorCode = 0;
  PCRE2_SIZE errorOffset = 0;
  auto compiled = std::make_shared<Compiled>();
  compiled->code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(),
                                 PCRE2_NEVER_BACKSLASH_C, &errorCode, &errorOffset, nullptr);
  if (!compiled->code) {
    return RegexResult<Regex>::Fail("bad regular expression at offset " + std::to_string(errorOffset) + ": " +
                                    ErrorText(errorCode));
  }
  compiled->context = pcre2_match_context_create(nullptr);
  if (!compiled->context) return RegexResult<Regex>::Fail("out of memory compiling a regular expression");
  pcre2_set_match_limit(compiled->context, limits.match);
  pcre2_set_depth_limit(compiled->context, limits.depth);
  pcre2_set_heap_limit(compiled->context, limits.heapKiB);
  return {Regex(std::string(pattern), std::move(compiled)), {}};
}

RegexResult<std::optional<RegexMatch>> Regex::MatchAt(std::string_view text, size_t start,
                                                      uint32_t options) const {
  using Result = RegexResult<std::optional<RegexMatch>>;
  MatchData match(compiled->code);
  if (!match.data) return Result::Fail("out of memory matching a regular expression");
  const int rc = pcre2_match(compiled->code, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), start,
                             options, match.data, compiled->context);
  if (rc == PCRE2_ERROR_NOMATCH) return {std::optional<RegexMatch>(), {}};
  // Hitting a match, depth or heap limit also arrives here as a negative code.
  if (rc < 0) return Result::Fail("regular expression " + pattern + ": " + ErrorText(rc));
  return {ToMatch(match.data), {}};
}

RegexResult<std::optional<RegexMatch>> Regex::Search(std::string_view text, size_t start) const {
  if (start > text.size()) return {std::optional<RegexMatch>(), {}};
  return MatchAt(text, start, 0);
}

RegexResult<bool> Regex::FullMatch(std::string_view text) const {
  // Anchoring the end inside the match makes PCRE2 try other alternatives: a|ab fully matches
  // "ab", although a plain search would stop at "a".
  auto found = MatchAt(text, 0, PCRE2_ANCHORED | PCRE2_ENDANCHORED);
  if (!found) return RegexResult<bool>::Fail(std::move(found.error));
  return {found.value->has_value(), {}};
}

RegexResult<std::vector<std::string>> Regex::Split(std::string_view text) const {
  std::vector<std::string> pieces;
  size_t pieceStart = 0;
  size_t searchFrom = 0;
  while (searchFrom <= text.size()) {
    auto found = Search(text, searchFrom);
    if (!found) return RegexResult<std::vector<std::string>>::Fail(std::move(found.error));
    if (!found.value->has_value()) break;
    const RegexMatch& match = **found.value;
    // With \K a match can start after its end or before the previous piece's end; the unsigned
    // subtractions below would then wrap.
    if (match.Begin() < pieceStart || match.End() < match.Begin()) {
      return RegexResult<std::vector<std::string>>::Fail("regular expression " + pattern +
                                                         ": a match ends before it starts");
    }
    pieces.emplace_back(text.substr(pieceStart, match.Begin() - pieceStart));
    for (size_t g = 1; g < match.groups.size(); ++g) {
      const RegexSpan& span = match.groups[g];
      if (span.matched) pieces.emplace_back(text.substr(span.begin, span.end - span.begin));
    }
    pieceStart = match.End();
    // An empty match moves only the search, not pieceStart, or the loop would find it forever.
    // Splitting "ab" by x* matches at 0, 1 and 2 and gives "", "a", "b", "".
    searchFrom = match.End() > match.Begin() ? match.End() : match.End() + 1;
  }
  pieces.emplace_back(text.substr(pieceStart));
  return {std::move(pieces), {}};
}

}  // namespace cp
