/*
 * Turns a text resource into rows of typed values keyed by the header cells. Read fetches the text
 * and rejects what is not text, Parse splits it into lines and cells, and ParseRow cleans and
 * types each cell. No value at all means failure, which is logged; an empty list means a table
 * without records.
 */
#include "game/course/CSVReader.h"

#include <charconv>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/text/FloatChars.h"
#include "platform/text/Regex.h"

namespace catpack {
namespace {

// Both patterns are fixed and compiled once; a compile failure is reported like any split failure.
const cp::RegexResult<cp::Regex>& LineRegex() {
  static const auto regex = cp::Regex::Compile(CSVReader::LINE_SPLIT_RE);
  return regex;
}

const cp::RegexResult<cp::Regex>& CellRegex() {
  static const auto regex = cp::Regex::Compile(CSVReader::SPLIT_RE);
  return regex;
}

cp::RegexResult<std::vector<std::string>> SplitWith(const cp::RegexResult<cp::Regex>& regex,
                                                    std::string_view text) {
  // Hands a compile error on as a split error, so callers have just one result to test.
  if (!regex) return cp::RegexResult<std::vector<std::string>>::Fail(regex.error);
  return regex.value->Split(text);
}

bool IsWhite(char c) {
  // The range from tab to carriage return also takes in line feed, vertical tab and form feed.
  return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view TrimWhite(std::string_view text) {
  while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
  return text;
}

// Splits off one leading sign; returns whether it was a minus.
bool TakeSign(std::string_view& text) {
  if (text.empty() || (text.front() != '+' && text.front() != '-')) return false;
  const bool negative = text.front() == '-';
  text.remove_prefix(1);
  return negative;
}

void LogLineError(std::string_view file, size_t lineIndex, std::string_view what) {
  cp::Log::Error("CSVReader: \"" + std::string(file) + "\" line " + std::to_string(lineIndex + 1) + ": " +
                 std::string(what));
}

}  // namespace

std::optional<std::vector<CsvRow>> CSVReader::Read(const cp::Resources& assets, std::string_view file) {
  const std::optional<std::string> text = assets.Text(file);
  if (!text) {
    cp::Log::Error("CSVReader: no text resource \"" + std::string(file) + "\"");
    return std::nullopt;
  }
  if (text->find('\0') != std::string::npos) {
    cp::Log::Error("CSVReader: resource \"" + std::string(file) + "\" is not text");
    return std::nullopt;
  }
  // A table saved by a spreadsheet as "UTF-8 with BOM" starts with the byte-order mark: it marks the
  // encoding and is no part of the first header cell.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  std::string_view content = *text;
  if (content.starts_with(kByteOrderMark)) content.remove_prefix(kByteOrderMark.size());
  return Parse(content, file);
}

std::optional<std::vector<CsvRow>> CSVReader::Parse(std::string_view text, std::string_view file) {
  std::vector<CsvRow> rows;
  auto lines = SplitWith(LineRegex(), text);
  if (!lines) {
    cp::Log::Error("CSVReader: \"" + std::string(file) + "\": " + lines.error);
    return std::nullopt;
  }
  // No text or a header alone is a valid table with no records, not an error.
  if (lines.value->size() <= 1) return rows;
  std::vector<std::string> header;
  for (size_t i = 0; i < lines.value->size(); ++i) {
    const std::string& line = (*lines.value)[i];
    // Tested before the cell pattern runs, so that pattern never works on a longer line. One such
    // line fails the whole table, not just its row.
    if (line.size() > kMaxLineLength) {
      LogLineError(file, i,
                   std::to_string(line.size()) + " characters, more than " + std::to_string(kMaxLineLength));
      return std::nullopt;
    }
    auto cells = SplitWith(CellRegex(), line);
    if (!cells) {
      LogLineError(file, i, cells.error);
      return std::nullopt;
    }
    if (i == 0) {
      // Header cells become keys exactly as split, without the cleaning that record cells get.
      header = std::move(*cells.value);
    } else if (auto row = ParseRow(header, *cells.value)) {
      rows.push_back(std::move(*row));
    }
  }
  return rows;
}

std::optional<CsvRow> CSVReader::ParseRow(const std::vector<std::string>& header,
                                          const std::vector<std::string>& cells) {
  // Blank lines and lines that begin with a comma carry no record.
  if (cells.empty() || cells[0].empty()) return std::nullopt;
  CsvRow row;
  // Stops at the shorter of the two. With three headers and two cells the row has no entry for the
  // third header, and cells beyond the header are dropped. When a header name occurs twice, the
  // later cell wins.
  for (size_t j = 0; j < header.size() && j < cells.size(); ++j) {
    row.insert_or_assign(header[j], TypeValue(CleanCell(cells[j])));
  }
  return row;
}

std::string CSVReader::CleanCell(std::string_view cell) {
  // Only the first character of TRIM_CHARS is trimmed, and only at the two ends; inside the cell
  // it stays.
  const auto isTrimmed = [](char c) { return c == TRIM_CHARS[0]; };
  while (!cell.empty() && isTrimmed(cell.front())) cell.remove_prefix(1);
  while (!cell.empty() && isTrimmed(cell.back())) cell.remove_suffix(1);
  std::string clean;
  clean.reserve(cell.size());
  for (char c : cell) {
    // Backslashes go after the trimming, so a trimmed character right behind a leading backslash
    // survives.
    if (c != '\\') clean.push_back(c);
  }
  return clean;
}

// The order matters, since a whole number would also parse as a float: "12" becomes an int, "12.5"
// a float. 3000000000 is too large for an int and becomes a float. Other text is kept with its
// outer spaces.
CsvValue CSVReader::TypeValue(std::string text) {
  if (auto whole = ParseInt(text)) return *whole;
  if (auto number = ParseFloat(text)) return *number;
  return text;
}

std::optional<int32_t> CSVReader::ParseInt(std::string_view text) {
  text = TrimWhite(text);
  const bool negative = TakeSign(text);
  // The sign is already off, so a digit must follow. Without this test from_chars would accept a
  // second minus, as in "--5".
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  // 64 bits are needed because the magnitude of the lowest int32, 2147483648, does not fit in 32
  // signed bits. The range is tested once the sign is back on.
  int64_t magnitude = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  // The number must use up the whole text, so "12px" stays text.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  const int64_t value = negative ? -magnitude : magnitude;
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(value);
}

std::optional<float> CSVReader::ParseFloat(std::string_view text) {
  text = TrimWhite(text);
  const bool negative = TakeSign(text);
  // Digits or a decimal point must come first: no "inf", "nan" or second sign.
  if (text.empty() || !((text.front() >= '0' && text.front() <= '9') || text.front() == '.'))
    return std::nullopt;
  float magnitude = 0;
  const auto [end, error] = cp::FloatChars::From(text.data(), text.data() + text.size(), magnitude);
  // Leftover characters or a result that is not finite make the cell plain text instead of a
  // number.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(magnitude))
    return std::nullopt;
  return negative ? -magnitude : magnitude;
}

}  // namespace catpack
