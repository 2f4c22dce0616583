#include "platform/storage/FileStoredSettings.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/core/FileText.h"
#include "platform/core/Log.h"
#include "platform/json/JsonText.h"
#include "platform/storage/AtomicFile.h"

namespace cp {
namespace {

using nlohmann::json;

std::optional<StoredValue> ToStoredValue(const json& value) {
  if (value.is_number_unsigned()) {
    auto number = value.get<std::uint64_t>();
    if (number <= std::uint64_t(INT_MAX)) return int(number);
  } else if (value.is_number_integer()) {
    auto number = value.get<std::int64_t>();
    if (number >= INT_MIN && number <= INT_MAX) return int(number);
  } else if (value.is_number_float()) {
    double number = value.get<double>();
    if (std::isfinite(number) && std::fabs(number) <= FLT_MAX) return float(number);
  }
  return std::nullopt;
}

std::filesystem::path FreeAsidePath(const std::filesystem::path& file) {
  for (int n = 1; n < 10000; ++n) {
    auto aside = file;
    aside += ".corrupt-" + std::to_string(n);
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::symlink_status(aside, ec))) return aside;
  }
  return {};
}

}  // namespace

FileStoredSettings::FileStoredSettings(std::filesystem::path file) : file(std::move(file)) {
  Load();
}

void FileStoredSettings::Load() {
  std::error_code ec;
  // A temporary file left behind is a write that never completed; the settings file still holds the last
  // completed one.
  std::filesystem::remove(AtomicFile::TempPath(file), ec);
  if (!std::filesystem::exists(std::filesystem::symlink_status(file, ec))) return;

  std::optional<std::string> text;
  if (!std::filesystem::is_directory(file, ec)) text = ReadFileText(file);
  if (!text) return SetAside("cannot be read", false);
  std::string problem = ReadEntries(*text);
  if (!problem.empty()) SetAside(problem, !All().empty());
}

std::string FileStoredSettings::ReadEntries(const std::string& text) {
  std::string error;
  const std::optional<json> parsed = JsonText::Parse(text, error);
  if (!parsed) return "cannot be read: " + error;
  const json& root = *parsed;
  if (!root.is_object()) return "does not hold a JSON object";

  std::string problem;
  for (const auto& [key, value] : root.items()) {
    if (auto stored = ToStoredValue(value)) {
      MutableEntries().insert_or_assign(key, *stored);
    } else {
      Log::Error(file.string() + ": " + Log::Excerpt(key, 40) + ": not an int or a float in range (" +
                 JsonText::Brief(value) + ")");
      problem = "has bad values";
    }
  }
  return problem;
}

void FileStoredSettings::SetAside(const std::string& problem, bool keptValues) {
  auto aside = FreeAsidePath(file);
  std::error_code ec;
  if (!aside.empty()) std::filesystem::rename(file, aside, ec);
  if (aside.empty() || ec) {
    writable = false;
    Log::Error("stored settings file " + file.string() + " " + problem +
               " and cannot be moved aside; changes will not be saved");
    return;
  }
  Log::Error("stored settings file " + file.string() + " " + problem + "; kept it as " + aside.string() +
             (keptValues ? " and went on with its valid values" : " and went on with defaults"));
  if (keptValues) Save();
}

void FileStoredSettings::Save() {
  if (!writable) return;
  std::string error;
  if (!AtomicFile::Write(file, Serialise(), error, beforeReplace)) {
    Log::Error("stored settings: " + error + "; the change holds for this session only");
  }
}

std::string FileStoredSettings::Serialise() const {
  json root = json::object();
  for (const auto& [key, value] : All()) {
    if (const int* number = std::get_if<int>(&value)) {
      root[key] = *number;
    } else if (float number = std::get<float>(value); std::isfinite(number)) {
      root[key] = double(number);  // a double holds the float exactly, so it reads back unchanged
    } else {
      Log::Error("stored settings: " + key + " is not a finite number and is not saved");
    }
  }
  return root.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

}  // namespace cp
