#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace cp {
class Resources;
}

namespace catpack {

// One cell of a parsed row: a whole number, a number with a fraction, or text.
using CsvValue = std::variant<int32_t, float, std::string>;
// One data line: header cell -> value. Cells beyond the header are dropped, missing ones are absent.
using CsvRow = std::map<std::string, CsvValue, std::less<>>;

// Reads comma-separated text resources into rows of typed values.
class CSVReader {
 public:
  // A comma with an even number of double quotes after it on the line, i.e. one outside any quoted cell.
  static constexpr std::string_view SPLIT_RE = R"(,(?=(?:[^"]*"[^"]*")*(?![^"]*")))";
  static constexpr std::string_view LINE_SPLIT_RE = R"(\r\n|\n\r|\n|\r)";
  static constexpr std::array<char, 1> TRIM_CHARS = {'"'};
  // Longer lines are refused: no table of ours comes near it, and it bounds the cost of splitting.
  static constexpr size_t kMaxLineLength = 4096;

  // The rows of text resource `file` of `assets` in file order, or nothing (with an error logged) when the
  // resource is missing, is not text, or holds a line that cannot be split.
  static std::optional<std::vector<CsvRow>> Read(const cp::Resources& assets, std::string_view file);
  // The same for text already loaded; `file` names it in error lines.
  static std::optional<std::vector<CsvRow>> Parse(std::string_view text, std::string_view file);

  // The typed value of one cell's text: int if it is all a 32-bit integer, else float, else the text.
  static CsvValue TypeValue(std::string text);
  // Decimal digits with an optional sign and surrounding white space, within 32 bits.
  static std::optional<int32_t> ParseInt(std::string_view text);
  // A finite decimal number with optional sign, fraction, exponent and surrounding white space.
  static std::optional<float> ParseFloat(std::string_view text);

 private:
  static std::optional<CsvRow> ParseRow(const std::vector<std::string>& header,
                                        const std::vector<std::string>& cells);
  static std::string CleanCell(std::string_view cell);
};

}  // namespace catpack
