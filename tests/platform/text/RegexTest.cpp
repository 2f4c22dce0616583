/*
 * Checks compiling, searching, full matching and splitting with regular expressions. Results carry
 * either a value or an error text, so a test first asks whether the call succeeded and then looks
 * at the value. Offsets are counted from the start of the text.
 */
#include <gtest/gtest.h>

#include "platform/text/Regex.h"

namespace cp {
namespace {

using Pieces = std::vector<std::string>;

// For patterns that must compile. It uses EXPECT because ASSERT macros work only in functions
// returning void.
Regex Compiled(std::string_view pattern, RegexLimits limits = {}) {
  auto regex = Regex::Compile(pattern, limits);
  EXPECT_TRUE(regex) << regex.error;
  return *regex.value;
}

struct SplitCase {
  const char* pattern;
  const char* text;
  Pieces pieces;
};

class RegexSplit : public testing::TestWithParam<SplitCase> {};

// A comma separates only if an even number of quotes follows it. In a,"b,c the first comma has one
// quote after it and stays, while the second has none and splits. For x* on axb the matches are
// empty at 0, x at 1, then empty at 2 and 3, which gives five pieces. A captured separator becomes
// a piece of its own; a group that took no part adds none.
TEST_P(RegexSplit, GivesThePiecesBetweenMatches) {
  const SplitCase& c = GetParam();
  auto pieces = Compiled(c.pattern).Split(c.text);
  ASSERT_TRUE(pieces) << pieces.error;
  EXPECT_EQ(*pieces.value, c.pieces);
}

// Line endings and the quote-aware comma of the level table, plus the general split rules:
// empty text, no match, adjacent and edge matches, empty matches and captured separators.
INSTANTIATE_TEST_SUITE_P(
    Cases, RegexSplit,
    testing::Values(
        SplitCase{"\\r\\n|\\n\\r|\\n|\\r", "a\r\nb\n\rc\nd\re", {"a", "b", "c", "d", "e"}},
        SplitCase{"\\r\\n|\\n\\r|\\n|\\r", "a\n\nb\n", {"a", "", "b", ""}},
        SplitCase{"\\r\\n|\\n\\r|\\n|\\r", "a\r\n\r\nb", {"a", "", "b"}},
        SplitCase{",(?=(?:[^\"]*\"[^\"]*\")*(?![^\"]*\"))", "a,\"b,c\",d", {"a", "\"b,c\"", "d"}},
        SplitCase{",(?=(?:[^\"]*\"[^\"]*\")*(?![^\"]*\"))", "a,\"x\"\"y,z\",d", {"a", "\"x\"\"y,z\"", "d"}},
        SplitCase{",(?=(?:[^\"]*\"[^\"]*\")*(?![^\"]*\"))", ",a,,b,", {"", "a", "", "b", ""}},
        SplitCase{",(?=(?:[^\"]*\"[^\"]*\")*(?![^\"]*\"))", "a,\"b,c", {"a,\"b", "c"}},
        SplitCase{",", "", {""}}, SplitCase{",", "abc", {"abc"}},
        SplitCase{"", "abc", {"", "a", "b", "c", ""}}, SplitCase{"x*", "axb", {"", "a", "", "b", ""}},
        SplitCase{"(-)|(\\+)", "1-2+3", {"1", "-", "2", "+", "3"}}));

TEST(Regex, BadPatternIsAnErrorNamingTheOffset) {
  auto regex = Regex::Compile("a(b");
  EXPECT_FALSE(regex);
  // Offset 3 is the end of the pattern, where the closing parenthesis is missing.
  EXPECT_NE(regex.error.find("offset 3"), std::string::npos) << regex.error;
}

TEST(Regex, SearchFindsLookAheadMatchesFromAStart) {
  Regex regex = Compiled("\\d+(?=px)");
  auto found = regex.Search("10em 20px 30px", 0);
  // There are two layers: the outer value is absent on an error, the inner one when nothing
  // matched.
  ASSERT_TRUE(found && found.value->has_value());
  EXPECT_EQ((*found.value)->Begin(), 5u);
  // The look-ahead consumes nothing, so the match covers 20 at offsets 5 to 7 and leaves out the
  // px.
  EXPECT_EQ((*found.value)->End(), 7u);
  found = regex.Search("10em 20px 30px", 8);
  ASSERT_TRUE(found && found.value->has_value());
  EXPECT_EQ((*found.value)->Begin(), 10u);
  EXPECT_FALSE(regex.Search("10em 20px", 9).value->has_value());
  // A start beyond the end of the text is not an error; it simply finds nothing.
  EXPECT_FALSE(regex.Search("abc", 99).value->has_value());
}

TEST(Regex, FullMatchNeedsTheWholeText) {
  Regex regex = Compiled("[a-c]+");
  EXPECT_TRUE(*regex.FullMatch("abcab").value);
  EXPECT_FALSE(*regex.FullMatch("abcd").value);
  EXPECT_FALSE(*regex.FullMatch("").value);
}

TEST(Regex, UnmatchedGroupIsMarked) {
  auto found = Compiled("(a)|(b)").Search("b");
  ASSERT_TRUE(found && found.value->has_value());
  const RegexMatch& match = **found.value;
  // Group 0 is the whole match, so two groups in the pattern make three entries, including the one
  // that did not take part.
  ASSERT_EQ(match.groups.size(), 3u);
  EXPECT_FALSE(match.groups[1].matched);
  EXPECT_TRUE(match.groups[2].matched);
}

// Catastrophic backtracking stops at the limit with an error instead of running for ages.
TEST(Regex, BacktrackingLimitIsAnError) {
  Regex regex = Compiled("(a+)+$", RegexLimits{.match = 10'000});
  // The final b keeps $ from ever matching, and 40 letters can be divided among the repeats in
  // 2^39 ways, so the limit of 10,000 is soon reached.
  const std::string text = std::string(40, 'a') + "b";
  auto found = regex.Search(text);
  EXPECT_FALSE(found);
  EXPECT_NE(found.error.find("limit"), std::string::npos) << found.error;
  auto pieces = regex.Split(text);
  EXPECT_FALSE(pieces);
  EXPECT_NE(pieces.error.find("limit"), std::string::npos) << pieces.error;
}

TEST(Regex, CopiesShareTheCompiledPattern) {
  Regex copy = Compiled("b");
  {
    Regex original = copy;
    // Assigns a pattern that both objects already hold. After the scope ends only this copy is
    // left, and it must still work.
    copy = original;
  }
  EXPECT_EQ(*copy.Split("abc").value, (Pieces{"a", "c"}));
  EXPECT_EQ(copy.Pattern(), "b");
}

}  // namespace
}  // namespace cp
