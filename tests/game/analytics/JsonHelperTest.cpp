/*
 * Checks how remote texts become typed records: arrays of rules through JsonHelper::GetArray, a
 * single pacing record through cp::JsonReader::Read, and whole numbers through AttributionRules.
 * Two kinds of trouble are kept apart. A text that cannot be parsed makes the result false, while
 * a readable text with something of the wrong type still gives a true result and lists the trouble
 * in problems. No world or platform is needed, so each test stands alone.
 */
#include <gtest/gtest.h>

#include "game/analytics/AttributionRules.h"
#include "game/analytics/EventConfig.h"
#include "game/analytics/InterstitialConfig.h"
#include "game/analytics/JsonHelper.h"
#include "platform/json/JsonReader.h"

namespace catpack {
namespace {

TEST(JsonHelperTest, ReadsAnArrayOfRulesIgnoringUnknownAndMiscasedMembers) {
  auto rules = JsonHelper::GetArray<EventConfig>(
      R"([{"eventName": "rv_show", "paramName": "count", "paramValue": "3", "comparisonMethod": ">",
           "eventToken": "abc", "attributionEventName": "third", "extra": [1, 2]},
          {"EventName": "game_end", "eventToken": "def"}])");
  ASSERT_TRUE(rules) << rules.error;
  ASSERT_EQ(rules.value->size(), 2u);
  EXPECT_EQ((*rules.value)[0].eventName, "rv_show");
  EXPECT_EQ((*rules.value)[0].eventToken, "abc");
  EXPECT_EQ((*rules.value)[1].eventName, "") << "member names differing in case do not match";
  // The second element still counts as a rule: its unmatched member leaves the name empty, but the
  // token beside it is read.
  EXPECT_EQ((*rules.value)[1].eventToken, "def");
}

TEST(JsonHelperTest, AnEmptyArrayGivesNoRulesAndOtherTextsAreRejected) {
  auto empty = JsonHelper::GetArray<EventConfig>("[]");
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty.value->empty());
  // 1e999 follows the JSON grammar but is beyond the range of a double, so the whole text is
  // rejected instead of one element being skipped.
  for (const char* bad : {"", "[", "[]}{", "[1e999]"})
    EXPECT_FALSE(JsonHelper::GetArray<EventConfig>(bad)) << bad;
  // JSON that is not an array is no list of rules: none are read, and that is named.
  for (const char* other : {"{}", "null", "7"}) {
    auto none = JsonHelper::GetArray<EventConfig>(other);
    ASSERT_TRUE(none) << other;
    EXPECT_TRUE(none.value->empty());
    ASSERT_EQ(none.problems.size(), 1u);
    EXPECT_NE(none.problems[0].find("expected an array"), std::string::npos) << none.problems[0];
  }
}

// One rule of an unexpected shape costs that rule only: the others are read, so the gate can open.
TEST(JsonHelperTest, ARuleThatCannotBeReadIsSkippedAndNamed) {
  auto rules = JsonHelper::GetArray<EventConfig>(
      R"([{"eventName": "rv_show", "paramName": "count", "paramValue": 1, "eventToken": "a"},
          {"eventName": "rv_show", "paramName": "placement", "eventToken": null},
          1,
          {"eventName": "game_end", "paramName": "placement", "eventToken": "d"}])");
  ASSERT_TRUE(rules) << rules.error;
  ASSERT_EQ(rules.value->size(), 1u);
  EXPECT_EQ((*rules.value)[0].eventToken, "d");
  ASSERT_EQ(rules.problems.size(), 3u);
  // The index is the position in the source array, not in the result: data[1] is named although
  // nothing was kept before it.
  EXPECT_EQ(rules.problems[0], "member \"data[0].paramValue\": expected text, found number; element skipped");
  EXPECT_EQ(rules.problems[1], "member \"data[1].eventToken\": expected text, found null; element skipped");
}

TEST(JsonHelperTest, APacingRecordKeepsZerosForAbsentMembers) {
  auto empty = cp::JsonReader::Read<InterstitialConfig>("{}");
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty.value->is_first_show_game, 0);
  EXPECT_EQ(empty.value->time_interval, 0);
}

TEST(JsonHelperTest, APacingMemberOfAnotherTypeStaysZeroAndTheOthersAreRead) {
  // A quoted number and null are not integers; 3000000000 is one, but lies above the 32-bit
  // maximum of 2147483647.
  for (const char* text :
       {R"({"is_first_show_game": 2, "is_show_after_game": 3, "time_interval": "30"})",
        R"({"is_first_show_game": 2, "is_show_after_game": 3, "time_interval": 3000000000})",
        R"({"is_first_show_game": 2, "is_show_after_game": 3, "time_interval": null})"}) {
    auto pacing = cp::JsonReader::Read<InterstitialConfig>(text);
    ASSERT_TRUE(pacing) << text;
    EXPECT_EQ(pacing.value->is_first_show_game, 2);
    EXPECT_EQ(pacing.value->is_show_after_game, 3);
    EXPECT_EQ(pacing.value->time_interval, 0);
    ASSERT_EQ(pacing.problems.size(), 1u);
    EXPECT_EQ(pacing.problems[0].rfind("member \"time_interval\": ", 0), 0u) << pacing.problems[0];
  }
  // 2.0 has a whole value but is written with a fraction, and the reader goes by the written form.
  auto fraction = cp::JsonReader::Read<InterstitialConfig>(R"({"is_first_show_game": 2.0})");
  ASSERT_TRUE(fraction);
  EXPECT_EQ(fraction.value->is_first_show_game, 0);
}

// Surrounding spaces and one leading sign are accepted. A second sign, a decimal point, an
// exponent or trailing letters reject the whole text, and 2147483648, one past the maximum, gives
// no value instead of wrapping round.
TEST(AttributionRulesTest, ReadsOnly32BitWholeNumbers) {
  struct Case {
    const char* text;
    std::optional<int32_t> number;
  } cases[] = {{"12", 12},
               {"-3", -3},
               {" 7 ", 7},
               {"+5", 5},
               {"2147483647", 2147483647},
               {"-2147483648", INT32_MIN},
               {"2147483648", {}},
               {"1.5", {}},
               {"abc", {}},
               {"", {}},
               {"+-1", {}},
               {"1e3", {}},
               {"12abc", {}}};
  for (const Case& c : cases) EXPECT_EQ(AttributionRules::ParseWholeNumber(c.text), c.number) << c.text;
}

}  // namespace
}  // namespace catpack
