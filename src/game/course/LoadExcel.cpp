/*
 * Turns the level table resource into LevelConfig records. CSVReader delivers rows of typed cells,
 * RowValues looks up each expected column and converts it to an integer, and AddLevel appends one
 * record. The three steps are joined by column order: kColumns, the value array and AddLevel's
 * parameters must list the same 18 names in the same sequence. The first bad row ends the load.
 */
#include "game/course/LoadExcel.h"

#include <charconv>
#include <cmath>
#include <string>

#include "game/course/CSVReader.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/Fields.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/text/FloatChars.h"

namespace catpack {
namespace {

constexpr const char* kResource = "LevelData";

// A cell as a 32-bit integer: whole numbers as they are, numbers with a zero fraction (e.g. "3.0") as
// the integer they spell; anything else is not an integer. A float of magnitude 2^31 or more is refused at
// both ends: its cell may have spelled a number beyond 32 bits (e.g. -2147483649 reads as -2^31).
std::optional<int32_t> AsInt(const CsvValue& value) {
  if (const auto* whole = std::get_if<int32_t>(&value)) return *whole;
  if (const auto* number = std::get_if<float>(&value)) {
    // The range test must come before the cast, since converting a float outside the int32_t range
    // is undefined behaviour. 3.5 fails the first test, and 2147483648 passes it but fails the
    // second.
    if (std::trunc(*number) == *number && std::fabs(*number) < 2147483648.0f) {
      return static_cast<int32_t>(*number);
    }
    return std::nullopt;
  }
  return CSVReader::ParseInt(std::get<std::string>(value));
}

std::string AsText(const CsvValue& value) {
  if (const auto* whole = std::get_if<int32_t>(&value)) return std::to_string(*whole);
  if (const auto* number = std::get_if<float>(&value)) {
    char buffer[32];
    const auto written = cp::FloatChars::To(buffer, buffer + sizeof buffer, *number);
    // Built from the range up to written.ptr, so the buffer needs no terminating zero.
    return std::string(buffer, written.ptr);
  }
  return std::get<std::string>(value);
}

// The index counts data rows from 0 and the message from 1, so index 0 is reported as row 1; the
// header line is not counted.
void LogRowError(size_t rowIndex, const std::string& what) {
  cp::Log::Error("LoadExcel: \"" + std::string(kResource) + "\" data row " + std::to_string(rowIndex + 1) +
                 ": " + what);
}

// The row's 18 values in column order, or nothing with the error logged.
std::optional<std::array<int32_t, 18>> RowValues(const CsvRow& row, size_t rowIndex) {
  std::array<int32_t, 18> values{};
  // Cells are found by header name, not by position, so the resource may order its columns freely,
  // and extra columns are ignored.
  for (size_t c = 0; c < LoadExcel::kColumns.size(); ++c) {
    const char* column = LoadExcel::kColumns[c];
    // The map's std::less<> comparator allows a lookup by string_view without building a
    // std::string.
    const auto found = row.find(std::string_view(column));
    if (found == row.end()) {
      LogRowError(rowIndex, std::string("missing column \"") + column + "\"");
      return std::nullopt;
    }
    const std::optional<int32_t> value = AsInt(found->second);
    if (!value) {
      LogRowError(rowIndex, std::string("column \"") + column + "\": \"" + AsText(found->second) +
                                "\" is not a 32-bit integer");
      return std::nullopt;
    }
    values[c] = *value;
  }
  return values;
}

}  // namespace

void LoadExcel::Describe(cp::Fields& f) {
  f.Method("LoadLevelData", &LoadExcel::LoadLevelData);
}

void LoadExcel::LoadLevelData() {
  // Cleared before the read, so a failed read leaves an empty table, not the previous one.
  levelDatabase.clear();
  const std::optional<std::vector<CsvRow>> rows =
      CSVReader::Read(GetWorld().Service<cp::ContentLibrary>().Assets(), kResource);
  if (!rows) return;
  for (size_t r = 0; r < rows->size(); ++r) {
    const auto v = RowValues((*rows)[r], r);
    if (!v) return;
    // Passed by position, from id at 0 to longcrane at 17. All are int32_t, so a swapped pair
    // would still compile and put counts in the wrong fields.
    AddLevel((*v)[0], (*v)[1], (*v)[2], (*v)[3], (*v)[4], (*v)[5], (*v)[6], (*v)[7], (*v)[8], (*v)[9],
             (*v)[10], (*v)[11], (*v)[12], (*v)[13], (*v)[14], (*v)[15], (*v)[16], (*v)[17]);
  }
}

void LoadExcel::AddLevel(int32_t id, int32_t coin, int32_t fish, int32_t ground, int32_t hole,
                         int32_t bighole, int32_t bomb, int32_t drone, int32_t onescooter, int32_t twoscooter,
                         int32_t catbox, int32_t catbin, int32_t catcage, int32_t barrier, int32_t tube,
                         int32_t scaffolding, int32_t crane, int32_t longcrane) {
  // Starts from the blank record because the default constructor is private; all 18 fields are
  // then overwritten.
  LevelConfig record(blankLevelConfig);
  record.id = id;
  record.coin = coin;
  record.fish = fish;
  record.ground = ground;
  record.hole = hole;
  record.bighole = bighole;
  record.bomb = bomb;
  record.drone = drone;
  record.onescooter = onescooter;
  record.twoscooter = twoscooter;
  record.catbox = catbox;
  record.catbin = catbin;
  record.catcage = catcage;
  record.barrier = barrier;
  record.tube = tube;
  record.scaffolding = scaffolding;
  record.crane = crane;
  record.longcrane = longcrane;
  levelDatabase.push_back(record);
}

}  // namespace catpack
