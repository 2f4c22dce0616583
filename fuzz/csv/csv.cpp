// Parses arbitrary text as a comma-separated table: rows or a logged error, never a crash or a hang.
#include <cstdint>
#include <string_view>
#include <variant>

#include "game/course/CSVReader.h"
#include "platform/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const int quiet = cp::Log::AddSink([](cp::LogLevel, std::string_view) {});
  (void)quiet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto rows = catpack::CSVReader::Parse(text, "Fuzz");
  if (!rows) return 0;
  for (const catpack::CsvRow& row : *rows) {
    for (const auto& [key, value] : row) {
      // Text cells are exactly those that read as no number.
      if (const auto* cell = std::get_if<std::string>(&value)) {
        if (catpack::CSVReader::ParseInt(*cell) || catpack::CSVReader::ParseFloat(*cell)) __builtin_trap();
        if (cell->find('\\') != std::string::npos) __builtin_trap();
      }
    }
  }
  return 0;
}
