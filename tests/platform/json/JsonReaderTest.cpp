#include <gtest/gtest.h>

#include "platform/json/JsonReader.h"

namespace cp {
namespace {

struct Pacing {
  int32_t first = 0;
  int32_t after = 0;
  int32_t interval = 0;

  static void Describe(JsonFields<Pacing>& fields) {
    fields.Add("is_first_show_game", &Pacing::first)
        .Add("is_show_after_game", &Pacing::after)
        .Add("time_interval", &Pacing::interval);
  }
};

struct Rule {
  std::string eventName;
  std::string paramValue = "unset";

  static void Describe(JsonFields<Rule>& fields) {
    fields.Add("eventName", &Rule::eventName).Add("paramValue", &Rule::paramValue);
  }
};

template <class Element>
struct Wrapper {
  std::vector<Element> data;

  static void Describe(JsonFields<Wrapper>& fields) { fields.Add("data", &Wrapper::data); }
};

struct Mixed {
  float speed = 1.5f;
  bool on = false;
  std::vector<std::string> names;
  std::vector<int32_t> counts;
  Pacing pacing;

  static void Describe(JsonFields<Mixed>& fields) {
    fields.Add("speed", &Mixed::speed)
        .Add("on", &Mixed::on)
        .Add("names", &Mixed::names)
        .Add("counts", &Mixed::counts)
        .Add("pacing", &Mixed::pacing);
  }
};

TEST(JsonReader, ReadsPresentMembersAndKeepsTheRest) {
  auto pacing = JsonReader::Read<Pacing>(R"({"is_show_after_game": 2, "time_interval": -30, "extra": [1]})");
  ASSERT_TRUE(pacing) << pacing.error;
  EXPECT_EQ(pacing.value->first, 0);
  EXPECT_EQ(pacing.value->after, 2);
  EXPECT_EQ(pacing.value->interval, -30);
}

TEST(JsonReader, EmptyObjectGivesTheConstructionValues) {
  auto pacing = JsonReader::Read<Pacing>("{}");
  ASSERT_TRUE(pacing);
  EXPECT_EQ(pacing.value->first + pacing.value->after + pacing.value->interval, 0);
  auto fromStart = JsonReader::Read<Pacing>("{}", Pacing{7, 8, 9});
  EXPECT_EQ(fromStart.value->interval, 9);
}

TEST(JsonReader, MemberNamesMatchExactly) {
  auto pacing = JsonReader::Read<Pacing>(R"({"Time_Interval": 5, "time_interval ": 6})");
  ASSERT_TRUE(pacing);
  EXPECT_EQ(pacing.value->interval, 0);
}

TEST(JsonReader, ReadsAnArrayOfRecordsThroughAWrapper) {
  auto rules = JsonReader::Read<Wrapper<Rule>>(
      R"({"data":[{"eventName":"level_end","paramValue":"3"},{"eventName":"rv_show"}]})");
  ASSERT_TRUE(rules) << rules.error;
  ASSERT_EQ(rules.value->data.size(), 2u);
  EXPECT_EQ(rules.value->data[0].paramValue, "3");
  EXPECT_EQ(rules.value->data[1].eventName, "rv_show");
  EXPECT_EQ(rules.value->data[1].paramValue, "unset");
  auto none = JsonReader::Read<Wrapper<Rule>>(R"({"data":[]})");
  ASSERT_TRUE(none);
  EXPECT_TRUE(none.value->data.empty());
}

TEST(JsonReader, ReadsEveryKindOfMember) {
  auto mixed = JsonReader::Read<Mixed>(
      R"({"speed": 3, "on": true, "names": ["a", "b\u00e9"], "counts": [1, -2], "pacing": {"time_interval": 4}})");
  ASSERT_TRUE(mixed) << mixed.error;
  EXPECT_FLOAT_EQ(mixed.value->speed, 3.0f);
  EXPECT_TRUE(mixed.value->on);
  EXPECT_EQ(mixed.value->names, (std::vector<std::string>{"a", "b\xc3\xa9"}));
  EXPECT_EQ(mixed.value->counts, (std::vector<int32_t>{1, -2}));
  EXPECT_EQ(mixed.value->pacing.interval, 4);
}

struct FailureCase {
  const char* text;
  const char* errorPart;
};

class JsonReaderFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(JsonReaderFailure, FailsWithAMessageNamingTheProblem) {
  auto mixed = JsonReader::Read<Mixed>(GetParam().text);
  EXPECT_FALSE(mixed);
  EXPECT_NE(mixed.error.find(GetParam().errorPart), std::string::npos) << mixed.error;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JsonReaderFailure,
    testing::Values(FailureCase{"", "not valid JSON"}, FailureCase{"{\"speed\": 1", "not valid JSON"},
                    FailureCase{"{} trailing", "not valid JSON"}, FailureCase{"[1, 2]", "not an object"},
                    FailureCase{"\"text\"", "not an object"},
                    FailureCase{R"({"speed": "fast"})", "member \"speed\": expected a number, found string"},
                    FailureCase{R"({"on": 1})", "member \"on\""},
                    FailureCase{R"({"speed": 1e300})", "float range"},
                    FailureCase{R"({"names": ["a", 2]})", "member \"names[1]\": expected text"},
                    FailureCase{R"({"counts": [1, 2.5]})", "member \"counts[1]\": expected an integer"},
                    FailureCase{R"({"counts": [2147483648]})", "counts[0]\": 2147483648 is out of"},
                    FailureCase{R"({"counts": [-2147483649]})", "out of the 32-bit integer range"},
                    FailureCase{R"({"pacing": {"time_interval": null}})", "member \"pacing.time_interval\""},
                    FailureCase{R"({"pacing": []})", "member \"pacing\": expected an object"},
                    FailureCase{"{\"names\": [\"\xff\"]}", "not valid JSON"}));

TEST(JsonReader, IntegerRangeEndsAreAccepted) {
  auto mixed = JsonReader::Read<Mixed>(R"({"counts": [2147483647, -2147483648]})");
  ASSERT_TRUE(mixed) << mixed.error;
  EXPECT_EQ(mixed.value->counts, (std::vector<int32_t>{2147483647, -2147483648}));
}

TEST(JsonReader, DeepNestingInIgnoredMembersIsHarmless) {
  const std::string deep = "{\"skip\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
  EXPECT_TRUE(JsonReader::Read<Mixed>(deep));
}

}  // namespace
}  // namespace cp
