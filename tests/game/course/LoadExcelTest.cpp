/*
 * Checks how LoadExcel turns the CSV resource LevelData into LevelConfig records, and what remains
 * when a row is bad. Most tests write a small table into a ResourceFolder, build a LevelTable over
 * its root, call LoadLevelData and read levelDatabase. A failed load shows up as an error log
 * line, which the ResourceFolder gathers while it lives, so it has to exist before the load.
 */
#include <gtest/gtest.h>

#include "game/course/LoadExcel.h"
#include "game/course/ResourceFolder.h"

namespace catpack {
namespace {

const std::string kHeader =
    "id,coin,fish,ground,hole,bighole,bomb,drone,onescooter,twoscooter,catbox,catbin,catcage,barrier,tube,"
    "scaffolding,crane,longcrane\n";

// Lists the fields in the column order of kHeader, so a row holding 1 to 18 must come back as 1 to
// 18 and swapped columns show.
std::vector<int32_t> Fields(const LevelConfig& c) {
  return {c.id,      c.coin,    c.fish,       c.ground,      c.hole,   c.bighole,
          c.bomb,    c.drone,   c.onescooter, c.twoscooter,  c.catbox, c.catbin,
          c.catcage, c.barrier, c.tube,       c.scaffolding, c.crane,  c.longcrane};
}

TEST(LoadExcel, StartsEmpty) {
  EXPECT_TRUE(LoadExcel().levelDatabase.empty());
}

TEST(LoadExcel, EachColumnLandsInItsField) {
  testing::ResourceFolder folder;
  // The second row probes the limits of int32_t. Its quoted last cell "4.0" counts as the integer
  // 4, while the 2.5 of the FloatValue case is refused.
  folder.Write("LevelData.csv", kHeader + "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18\r\n" +
                                    "-2147483648,0,2147483647,0,0,0,0,0,0,0,0,0,0,0,0,0,0,\"4.0\"\r\n");
  testing::LevelTable table(folder.Root());
  LoadExcel& loader = table.loader;
  // A value left in the blank record must not leak into loaded rows: the second row's coin has to
  // read 0, not 99.
  loader.blankLevelConfig.coin = 99;
  loader.LoadLevelData();
  ASSERT_EQ(loader.levelDatabase.size(), 2u) << (folder.errors.empty() ? "" : folder.errors[0]);
  EXPECT_EQ(Fields(loader.levelDatabase[0]),
            (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}));
  EXPECT_EQ(loader.levelDatabase[1].id, INT32_MIN);
  EXPECT_EQ(loader.levelDatabase[1].coin, 0);
  EXPECT_EQ(loader.levelDatabase[1].fish, INT32_MAX);
  EXPECT_EQ(loader.levelDatabase[1].longcrane, 4);
}

// Spreadsheets save "UTF-8 with BOM"; the mark is no part of the "id" header cell.
TEST(LoadExcel, ATableSavedWithAByteOrderMarkLoads) {
  testing::ResourceFolder folder;
  folder.Write("LevelData.csv", "\xEF\xBB\xBF" + kHeader + "7,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n");
  testing::LevelTable table(folder.Root());
  LoadExcel& loader = table.loader;
  loader.LoadLevelData();
  ASSERT_EQ(loader.levelDatabase.size(), 1u) << (folder.errors.empty() ? "" : folder.errors[0]);
  EXPECT_EQ(loader.levelDatabase[0].id, 7);
}

// Loading a one-row file twice must leave one record; appending would give two.
TEST(LoadExcel, ReloadReplacesTheTable) {
  testing::ResourceFolder folder;
  folder.Write("LevelData.csv", kHeader + "1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n");
  testing::LevelTable table(folder.Root());
  LoadExcel& loader = table.loader;
  loader.LoadLevelData();
  loader.LoadLevelData();
  EXPECT_EQ(loader.levelDatabase.size(), 1u);
}

struct FailureCase {
  const char* name;
  // When empty, no file is written at all.
  std::string text;
  // Records left after the load: those before the bad row, so 2 when row 3 fails, even if a good
  // row follows it.
  size_t kept;
  const char* errorPart;
};

class LoadExcelFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(LoadExcelFailure, StopsAtTheBadRowKeepingEarlierRecords) {
  testing::ResourceFolder folder;
  if (!GetParam().text.empty()) folder.Write("LevelData.csv", GetParam().text);
  testing::LevelTable table(folder.Root());
  LoadExcel& loader = table.loader;
  loader.levelDatabase.push_back(LevelConfig::Empty());  // a previous load's record goes regardless
  loader.LoadLevelData();
  EXPECT_EQ(loader.levelDatabase.size(), GetParam().kept);
  // Exactly one error, since loading ends at the first bad row.
  ASSERT_EQ(folder.errors.size(), 1u);
  EXPECT_NE(folder.errors[0].find(GetParam().errorPart), std::string::npos) << folder.errors[0];
}

const std::string kGoodRow = "1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n";

// QuotedHeader puts quotes around id and the column is not found, so quotes count in header cells
// though not in data cells. ShortRow fills id, coin and fish, which makes ground the first column
// missing. 4294967296 is 2^32 and would wrap to 0 if cut to 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoadExcelFailure,
    ::testing::Values(
        FailureCase{"MissingResource", "", 0, "\"LevelData\""},
        FailureCase{"QuotedHeader", "\"id\"" + kHeader.substr(2) + kGoodRow, 0, "missing column \"id\""},
        FailureCase{"ShortRow", kHeader + kGoodRow + "2,0,0\n", 1, "data row 2: missing column \"ground\""},
        FailureCase{"FloatValue",
                    kHeader + kGoodRow + kGoodRow + "3,2.5,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n" + kGoodRow, 2,
                    "data row 3: column \"coin\": \"2.5\" is not a 32-bit integer"},
        FailureCase{"TextValue", kHeader + "1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,many\n", 0,
                    "column \"longcrane\": \"many\""},
        FailureCase{"OutOfRange", kHeader + "4294967296,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n", 0,
                    "column \"id\": \"4294967296\" is not"},
        FailureCase{"JustAboveRange", kHeader + "2147483648,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n", 0,
                    "column \"id\""},
        FailureCase{"JustBelowRange", kHeader + "-2147483649,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n", 0,
                    "column \"id\""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LoadExcel, ShippedTableLoads) {
  // Its own folder stays unused; the table comes from the source tree.
  testing::ResourceFolder folder;  // for its error lines
  testing::LevelTable table(std::filesystem::path(CATPACK_SOURCE_DIR) / "assets");
  LoadExcel& loader = table.loader;
  loader.LoadLevelData();
  EXPECT_TRUE(folder.errors.empty()) << folder.errors[0];
  ASSERT_FALSE(loader.levelDatabase.empty());
  // Ids run from 1 in file order without gaps, so id 6 sits at index 5.
  for (size_t i = 0; i < loader.levelDatabase.size(); ++i)
    EXPECT_EQ(loader.levelDatabase[i].id, int32_t(i + 1));
}

}  // namespace
}  // namespace catpack
