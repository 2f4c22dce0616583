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
  EXPECT_EQ((*rules.value)[1].eventToken, "def");
}

TEST(JsonHelperTest, AnEmptyArrayGivesNoRulesAndOtherTextsAreRejected) {
  auto empty = JsonHelper::GetArray<EventConfig>("[]");
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty.value->empty());
  for (const char* bad : {"", "{}", "[1]", "[{\"eventName\": 1}]", "[", "null", "[]}{"})
    EXPECT_FALSE(JsonHelper::GetArray<EventConfig>(bad)) << bad;
}

TEST(JsonHelperTest, APacingRecordKeepsZerosForAbsentMembers) {
  auto empty = cp::JsonReader::Read<InterstitialConfig>("{}");
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty.value->is_first_show_game, 0);
  EXPECT_EQ(empty.value->time_interval, 0);
  EXPECT_FALSE(cp::JsonReader::Read<InterstitialConfig>(R"({"time_interval": "60"})"));
  EXPECT_FALSE(cp::JsonReader::Read<InterstitialConfig>(R"({"time_interval": 3000000000})"));
}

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
