/*
 * Checks how JsonReader fills a record from JSON text. Each record type names its members in a
 * static Describe, and the reader writes those it finds into a value that starts from the defaults
 * or from one the caller passes. Failures come in two grades: text that is unusable as a whole
 * gives no value and one `error`, while a member of the wrong kind or range is stepped over and
 * listed in `problems`, with the rest of the record kept.
 */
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

// The top level must be an object, so a list of records is read as the "data" member of this one.
template <class Element>
struct Wrapper {
  std::vector<Element> data;

  static void Describe(JsonFields<Wrapper>& fields) { fields.Add("data", &Wrapper::data); }
};

struct Mixed {
  // Not zero, so a test can tell a member that was left alone from one that was overwritten.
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
  // The second argument replaces the defaults as the starting value, so members absent from the
  // text keep what the caller put there.
  auto fromStart = JsonReader::Read<Pacing>("{}", Pacing{7, 8, 9});
  EXPECT_EQ(fromStart.value->interval, 9);
}

TEST(JsonReader, MemberNamesMatchExactly) {
  // Neither the different case nor the trailing space matches. Unknown names are ignored and do
  // not make the read fail.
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
  bool recordRead;  // the member is stepped over and the rest of the record stands
};

std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const auto& line : lines) all += line + "\n";
  return all;
}

class JsonReaderFailure : public testing::TestWithParam<FailureCase> {};

// The expected words are looked for in `error` when the record was refused and in `problems` when
// it was read. In the second case there must be exactly one problem, so a single bad member is not
// reported twice.
TEST_P(JsonReaderFailure, NamesTheProblemAndReadsWhatItCan) {
  auto mixed = JsonReader::Read<Mixed>(GetParam().text);
  EXPECT_EQ(bool(mixed), GetParam().recordRead);
  const std::string said = mixed ? Joined(mixed.problems) : mixed.error;
  EXPECT_NE(said.find(GetParam().errorPart), std::string::npos) << said;
  if (mixed) {
    EXPECT_EQ(mixed.problems.size(), 1u) << said;
  }
}

// The size of a number decides its grade. 1e999 and 1e400 do not fit even a double, so the whole
// text is refused. 1e300 fits a double but not a float, and 2147483648 is one above the largest
// 32-bit integer, so only that member or element is stepped over. The byte \xff cannot occur in
// UTF-8, which makes the text invalid wherever it stands.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonReaderFailure,
    testing::Values(
        FailureCase{"", "not valid JSON", false}, FailureCase{"{\"speed\": 1", "not valid JSON", false},
        FailureCase{"{} trailing", "not valid JSON", false}, FailureCase{"[1, 2]", "not an object", false},
        FailureCase{"\"text\"", "not an object", false},
        FailureCase{"{\"names\": [\"\xff\"]}", "not valid JSON", false},
        FailureCase{R"({"speed": 1e999})", "member \"speed\": the number 1e999 is out of range", false},
        FailureCase{R"({"pacing": {"time_interval": -1e999}})",
                    "member \"pacing.time_interval\": the number -1e999", false},
        FailureCase{R"({"counts": [1, 2, 1e400]})", "member \"counts[2]\": the number", false},
        FailureCase{R"({"speed": "fast"})", "member \"speed\": expected a number, found string", true},
        FailureCase{R"({"on": 1})", "member \"on\"", true},
        FailureCase{R"({"speed": 1e300})", "float range", true},
        FailureCase{R"({"names": ["a", 2]})", "member \"names[1]\": expected text", true},
        FailureCase{R"({"counts": [1, 2.5]})", "member \"counts[1]\": expected an integer", true},
        FailureCase{R"({"counts": [2147483648]})", "counts[0]\": 2147483648 is out of", true},
        FailureCase{R"({"counts": [-2147483649]})", "out of the 32-bit integer range", true},
        FailureCase{R"({"pacing": {"time_interval": null}})", "member \"pacing.time_interval\"", true},
        FailureCase{R"({"pacing": []})", "member \"pacing\": expected an object", true}));

TEST(JsonReader, AMemberThatCannotBeReadKeepsItsValueAndTheRestStands) {
  auto mixed = JsonReader::Read<Mixed>(
      R"({"speed": null, "on": true, "names": ["a", 2, "c"], "pacing": {"time_interval": "30", "is_show_after_game": 4}})");
  ASSERT_TRUE(mixed) << mixed.error;
  EXPECT_FLOAT_EQ(mixed.value->speed, 1.5f) << "left at its construction value";
  EXPECT_TRUE(mixed.value->on);
  EXPECT_EQ(mixed.value->names, (std::vector<std::string>{"a", "c"})) << "the bad element is skipped";
  EXPECT_EQ(mixed.value->pacing.interval, 0);
  EXPECT_EQ(mixed.value->pacing.after, 4);
  // One problem each for speed, names[1] and pacing.time_interval. A bad member inside a nested
  // record does not cost its neighbours: is_show_after_game is still read as 4.
  EXPECT_EQ(mixed.problems.size(), 3u) << Joined(mixed.problems);
}

TEST(JsonReader, ARecordElementWithABadMemberIsSkippedWhole) {
  auto rules = JsonReader::Read<Wrapper<Rule>>(
      R"({"data": [{"eventName": "a"}, {"eventName": "b", "paramValue": 1}, 7, {"eventName": "c"}]})");
  ASSERT_TRUE(rules) << rules.error;
  // Unlike a nested record, an array element is dropped as soon as one of its members is bad, so
  // "b" goes although its eventName was readable. The indexes in the problems count places in the
  // text, not in the shortened result.
  ASSERT_EQ(rules.value->data.size(), 2u);
  EXPECT_EQ(rules.value->data[0].eventName, "a");
  EXPECT_EQ(rules.value->data[1].eventName, "c");
  ASSERT_EQ(rules.problems.size(), 2u);
  EXPECT_EQ(rules.problems[0], "member \"data[1].paramValue\": expected text, found number; element skipped");
  EXPECT_EQ(rules.problems[1], "member \"data[2]\": expected an object, found number; element skipped");
}

TEST(JsonReader, IntegerRangeEndsAreAccepted) {
  auto mixed = JsonReader::Read<Mixed>(R"({"counts": [2147483647, -2147483648]})");
  ASSERT_TRUE(mixed) << mixed.error;
  EXPECT_EQ(mixed.value->counts, (std::vector<int32_t>{2147483647, -2147483648}));
}

// Nesting is refused at a fixed depth, wherever it is (also in members the record ignores), so nothing
// that walks the document later can run out of stack.
TEST(JsonReader, DeepNestingIsRefusedNamingWhereItStarts) {
  // One depth lies just over the limit; the other would strain a parser that recursed for each
  // level.
  for (const size_t depth : {size_t(JsonText::kMaxDepth) + 1, size_t(200000)}) {
    const std::string deep = "{\"skip\": " + std::string(depth, '[') + std::string(depth, ']') + "}";
    auto read = JsonReader::Read<Mixed>(deep);
    EXPECT_FALSE(read);
    // rfind with position 0 tests for a prefix. The path after it has to be cut short, or 200000
    // levels of "[0]" would break the size limit below.
    EXPECT_EQ(read.error.rfind("nesting deeper than 64 levels at member \"skip[0][0]", 0), 0u) << read.error;
    EXPECT_LT(read.error.size(), 200u);
  }
  // 63 arrays inside the object make 64 nested containers, which is still accepted.
  const std::string allowed = "{\"skip\": " + std::string(63, '[') + std::string(63, ']') + "}";
  EXPECT_TRUE(JsonReader::Read<Mixed>(allowed));
}

TEST(JsonReader, RefusalsOfHugeTextsStayShort) {
  const std::string huge(1 << 20, 'a');
  // Three ways to fail with about a million characters in hand: a string that is not closed, a
  // word that is no JSON value, and a number that runs into letters. The message must not carry
  // the whole token along.
  for (const std::string& text :
       {"{\"names\": [\"" + huge, "{\"x\": " + huge + "}", "{\"n\": 1" + huge + "}"}) {
    auto read = JsonReader::Read<Mixed>(text);
    EXPECT_FALSE(read);
    EXPECT_LT(read.error.size(), 300u) << read.error.substr(0, 300);
  }
  EXPECT_EQ(JsonText::Brief(nlohmann::json(huge)), "string \"aaaaaaaaaaaaaaaaaaaaaaaa...\"");
}

}  // namespace
}  // namespace cp
