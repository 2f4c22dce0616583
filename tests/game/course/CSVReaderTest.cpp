/*
 * Runs CSVReader over small tables and checks the rows it returns, where the header line supplies
 * the keys and each cell becomes an integer, a float or text. Read fetches a resource by name from
 * the folder's assets, Parse takes the text directly, and TypeValue handles a single cell. The
 * failure cases expect no value and exactly one error.
 */
#include <gtest/gtest.h>

#include "game/course/CSVReader.h"
#include "game/course/ResourceFolder.h"

namespace catpack {
namespace {

using Rows = std::vector<CsvRow>;

struct ReadCase {
  const char* name;
  std::string text;
  Rows rows;
};

class CSVReaderRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(CSVReaderRead, GivesTheTypedRowsInFileOrder) {
  testing::ResourceFolder folder;
  folder.Write("Table.csv", GetParam().text);
  const auto rows = CSVReader::Read(folder.Assets(), "Table");
  ASSERT_TRUE(rows.has_value());
  EXPECT_EQ(*rows, GetParam().rows);
  // Uneven rows, blank lines and tables without rows are accepted input, so none of these cases
  // may log an error.
  EXPECT_TRUE(folder.errors.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CSVReaderRead,
    ::testing::Values(
        ReadCase{"HeaderOnly", "a,b\n", {}}, ReadCase{"OneLineNoBreak", "a,b", {}}, ReadCase{"Empty", "", {}},
        ReadCase{"QuotedComma", "h1,h2,h3\na,\"b,c\",d", {{{"h1", "a"}, {"h2", "b,c"}, {"h3", "d"}}}},
        ReadCase{"Types",
                 "q,f,t,b,w,s,e,big,inf,blank\n\"12\",2.5,cat,a\\b\\,\" 7 \",+5,1e3,99999999999,inf,",
                 {{{"q", 12},
                   {"f", 2.5f},
                   {"t", "cat"},
                   {"b", "ab"},
                   {"w", 7},
                   {"s", 5},
                   {"e", 1000.0f},
                   {"big", 99999999999.0f},
                   {"inf", "inf"},
                   {"blank", ""}}}},
        ReadCase{"LineEndings", "h\r\n1\n\r2\n3\r4", {{{"h", 1}}, {{"h", 2}}, {{"h", 3}}, {{"h", 4}}}},
        ReadCase{"BlankLinesSkipped", "h\n1\n\n2\n", {{{"h", 1}}, {{"h", 2}}}},
        ReadCase{"LeadingCommaSkipped", "a,b\n,5\n1,2", {{{"a", 1}, {"b", 2}}}},
        ReadCase{"QuotedHeaderKeepsQuotes", "\"id\",x\n1,2", {{{"\"id\"", 1}, {"x", 2}}}},
        ReadCase{"DoubledQuotesStay", "a,b\n\"x\"\"y,z\",1", {{{"a", "x\"\"y,z"}, {"b", 1}}}},
        ReadCase{"ShortAndLongRows", "a,b\n1\n2,3,4", {{{"a", 1}}, {{"a", 2}, {"b", 3}}}},
        ReadCase{"LaterDuplicateColumnWins", "a,a\n1,2", {{{"a", 2}}}},
        ReadCase{"BreakInsideQuotesEndsTheRecord",
                 "h1,h2\n\"a\nb\",c",
                 {{{"h1", "a"}}, {{"h1", "b"}, {"h2", "c"}}}},
        ReadCase{"CellsKeepInnerSpaces", "a\n\" x y \"", {{{"a", " x y "}}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CSVReader, PatternsAreTheTableFormat) {
  EXPECT_EQ(CSVReader::SPLIT_RE.size(), 32u);
  // A comma separates cells when an even number of quotes follows it. In a,"b,c",d the middle
  // comma has one quote after it and so stays inside its cell.
  EXPECT_EQ(CSVReader::SPLIT_RE, R"(,(?=(?:[^"]*"[^"]*")*(?![^"]*")))");
  EXPECT_EQ(CSVReader::LINE_SPLIT_RE, R"(\r\n|\n\r|\n|\r)");
}

TEST(CSVReader, MissingResourceIsAnErrorNamingIt) {
  testing::ResourceFolder folder;
  EXPECT_FALSE(CSVReader::Read(folder.Assets(), "Nowhere").has_value());
  ASSERT_EQ(folder.errors.size(), 1u);
  EXPECT_NE(folder.errors[0].find("\"Nowhere\""), std::string::npos) << folder.errors[0];
}

TEST(CSVReader, BinaryResourceIsNotText) {
  testing::ResourceFolder folder;
  // The explicit length of 7 keeps the zero byte; built from the literal alone, the string would
  // end before it and hold plain text.
  folder.Write("Blob.bin", std::string("a,b\n1,\0", 7));
  EXPECT_FALSE(CSVReader::Read(folder.Assets(), "Blob").has_value());
  ASSERT_EQ(folder.errors.size(), 1u);
  EXPECT_NE(folder.errors[0].find("not text"), std::string::npos) << folder.errors[0];
}

TEST(CSVReader, OverlongLineIsAnErrorNamingFileAndLine) {
  testing::ResourceFolder folder;
  std::string longLine(CSVReader::kMaxLineLength + 1, ',');
  longLine.back() = '"';
  // The long line is the third, after the header and 1,2, so numbering starts at 1 and includes
  // the header. One such line fails the whole read, and the good rows are not returned.
  folder.Write("Long.csv", "a,b\n1,2\n" + longLine + "\n3,4");
  EXPECT_FALSE(CSVReader::Read(folder.Assets(), "Long").has_value());
  ASSERT_EQ(folder.errors.size(), 1u);
  EXPECT_NE(folder.errors[0].find("\"Long\" line 3"), std::string::npos) << folder.errors[0];
}

// A line at the length limit whose every comma the look-ahead must reject (an odd quote follows them
// all) stays one cell, without hitting the backtracking limits.
TEST(CSVReader, WorstLineWithinTheLimitStillSplits) {
  std::string line(CSVReader::kMaxLineLength - 1, ',');
  // The quote brings the line to exactly the limit, which is still accepted; it is then trimmed
  // from the cell, leaving only the commas.
  line += '"';
  const auto rows = CSVReader::Parse("a\n" + line, "Worst");
  ASSERT_TRUE(rows.has_value());
  ASSERT_EQ(rows->size(), 1u);
  EXPECT_EQ(rows->front().at("a"), CsvValue(std::string(CSVReader::kMaxLineLength - 1, ',')));
}

TEST(CSVReader, TypingFollowsIntegerThenFloatThenText) {
  // An integer is tried first: -2147483648 fits, while 2147483648 is one too large and becomes a
  // float. 1e39 exceeds the largest float, about 3.4e38, and stays text.
  EXPECT_EQ(CSVReader::TypeValue("-2147483648"), CsvValue(int32_t(-2147483648)));
  EXPECT_EQ(CSVReader::TypeValue("2147483648"), CsvValue(2147483648.0f));
  EXPECT_EQ(CSVReader::TypeValue("\t-3 "), CsvValue(-3));
  EXPECT_EQ(CSVReader::TypeValue(".5"), CsvValue(0.5f));
  EXPECT_EQ(CSVReader::TypeValue("+-1"), CsvValue(std::string("+-1")));
  EXPECT_EQ(CSVReader::TypeValue("1 2"), CsvValue(std::string("1 2")));
  EXPECT_EQ(CSVReader::TypeValue("nan"), CsvValue(std::string("nan")));
  EXPECT_EQ(CSVReader::TypeValue("1e39"), CsvValue(std::string("1e39")));
  EXPECT_EQ(CSVReader::TypeValue("0x10"), CsvValue(std::string("0x10")));
}

}  // namespace
}  // namespace catpack
