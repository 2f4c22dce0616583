#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cp {

// A value or the reason there is none. Regex operations never throw; they report failures this way.
template <class T>
struct RegexResult {
  std::optional<T> value;
  std::string error;

  explicit operator bool() const { return value.has_value(); }
  static RegexResult Fail(std::string message) { return {std::nullopt, std::move(message)}; }
};

// Bounds on the work of one match attempt. They keep a pathological pattern or subject from running
// for a long time or exhausting memory; hitting one is an error, not a crash.
struct RegexLimits {
  uint32_t match = 1'000'000;  // backtracking steps
  uint32_t depth = 100'000;    // nested backtracking points
  uint32_t heapKiB = 64 * 1024;
};

// One captured span; `matched` is false for a group that took no part in the match.
struct RegexSpan {
  size_t begin = 0;
  size_t end = 0;
  bool matched = false;
};

// Group 0 is the whole match, groups 1.. the capturing parentheses in pattern order.
struct RegexMatch {
  std::vector<RegexSpan> groups;

  size_t Begin() const { return groups[0].begin; }
  size_t End() const { return groups[0].end; }
};

// A Perl-compatible regular expression (look-ahead, look-behind, lazy and possessive quantifiers),
// compiled once and matched on bytes. Copies share the compiled code.
class Regex {
 public:
  static RegexResult<Regex> Compile(std::string_view pattern, RegexLimits limits = {});

  // The first match starting at or after `start`, or an empty optional when there is none.
  RegexResult<std::optional<RegexMatch>> Search(std::string_view text, size_t start = 0) const;
  // Whether the whole of `text` matches.
  RegexResult<bool> FullMatch(std::string_view text) const;
  // The pieces of `text` between matches, with the text of every capturing group that took part in a
  // match placed after the piece before it. No match gives the whole text as the only piece. After an
  // empty match the next search starts one byte further on.
  RegexResult<std::vector<std::string>> Split(std::string_view text) const;

  const std::string& Pattern() const { return pattern; }

 private:
  struct Compiled;
  Regex(std::string pattern, std::shared_ptr<const Compiled> compiled);
  RegexResult<std::optional<RegexMatch>> MatchAt(std::string_view text, size_t start, uint32_t options) const;

  std::string pattern;
  std::shared_ptr<const Compiled> compiled;
};

}  // namespace cp
