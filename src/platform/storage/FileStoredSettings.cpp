/*
 * Loads the file into memory at construction and afterwards turns each save into a change for the
 * writer. Load fills both the base class's entries and Changes::written from what Read finds, and
 * has a bad file moved aside. Save adds to the waiting list and puts a callback; when the writer
 * calls it, TakeAndSerialise merges the waiting changes into written and returns the whole file's
 * text. Without a writer, Save and Flush do nothing.
 */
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
  // Unsigned comes first because is_number_integer is true for unsigned values too, and
  // 18446744073709551615 read as a signed number would wrap to -1 and pass the range check. Here
  // it gives no value, as does 2147483648, one above INT_MAX.
  if (value.is_number_unsigned()) {
    auto number = value.get<std::uint64_t>();
    if (number <= std::uint64_t(INT_MAX)) return int(number);
  } else if (value.is_number_integer()) {
    auto number = value.get<std::int64_t>();
    if (number >= INT_MIN && number <= INT_MAX) return int(number);
  } else if (value.is_number_float()) {
    double number = value.get<double>();
    // A double such as 1e39 is finite but beyond float, and converting it would be undefined
    // behaviour.
    if (std::isfinite(number) && std::fabs(number) <= FLT_MAX) return float(number);
  }
  return std::nullopt;
}

// The file's contents for these entries. A float that is not finite has no JSON form and is left out.
std::string Serialise(const StoredSettings::Entries& entries) {
  json root = json::object();
  for (const auto& [key, value] : entries) {
    if (const int* number = std::get_if<int>(&value)) {
      root[key] = *number;
    } else if (float number = std::get<float>(value); std::isfinite(number)) {
      root[key] = double(number);  // a double holds the float exactly, so it reads back unchanged
    }
  }
  // Invalid UTF-8 in a key is replaced, since the default handler would throw, and an exception
  // leaving the writer's thread ends the process.
  return root.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

}  // namespace

FileStoredSettings::FileStoredSettings(std::filesystem::path file, std::unique_ptr<FileWriter> writer)
    : file(std::move(file)), writer(std::move(writer)) {
  // The parameters hide the members and have been moved from, hence this->. An empty path drops
  // even a writer that was passed in.
  if (this->file.empty()) {
    this->writer.reset();
    return;
  }
  if (!this->writer) this->writer = MakeBuildFileWriter(this->file);
  Load();
}

FileStoredSettings::~FileStoredSettings() {
  // The writer's destructor would finish the last write but not report it; flushing here gets its
  // failure logged.
  Flush();
}

void FileStoredSettings::Flush() {
  if (!writer) return;
  writer->Flush();
  ReportFailure();
}

void FileStoredSettings::SetBeforeReplaceHook(std::function<void()> hook) {
  if (writer) writer->SetBeforeReplaceHook(std::move(hook));
}

void FileStoredSettings::Load() {
  std::error_code ec;
  // A temporary file left behind is a write that never completed; the settings file still holds the last
  // completed one.
  std::filesystem::remove(AtomicFile::TempPath(file), ec);
  if (!std::filesystem::exists(std::filesystem::symlink_status(file, ec))) return;

  std::optional<std::string> text;
  // A directory in the file's place leaves the text unset and is moved aside like an unreadable
  // file.
  if (!std::filesystem::is_directory(file, ec)) text = ReadFileText(file);
  if (!text) return SetAside("cannot be read", false);
  Contents contents = Read(*text);
  for (const std::string& bad : contents.badValues) Log::Error(file.string() + ": " + bad);
  MutableEntries() = std::move(contents.entries);
  // Has to come before the first Put, after which written belongs to the writer's thread. SetAside
  // may put at once, and without this line the rewritten file would lack the loaded values.
  changes->written = All();
  if (!contents.problem.empty()) SetAside(contents.problem, !All().empty());
}

FileStoredSettings::Contents FileStoredSettings::Read(std::string_view text) {
  Contents contents;
  std::string error;
  const std::optional<json> parsed = JsonText::Parse(text, error);
  if (!parsed) {
    contents.problem = "cannot be read: " + error;
    return contents;
  }
  if (!parsed->is_object()) {
    contents.problem = "does not hold a JSON object";
    return contents;
  }
  for (const auto& [key, value] : parsed->items()) {
    if (auto stored = ToStoredValue(value)) {
      contents.entries.insert_or_assign(key, *stored);
    } else {
      contents.badValues.push_back(Log::Excerpt(key, 40) + ": not an int or a float in range (" +
                                   JsonText::Brief(value) + ")");
      // The loop goes on after a bad value: {"a": 1, "b": "x"} keeps a and reports b.
      contents.problem = "has bad values";
    }
  }
  return contents;
}

void FileStoredSettings::SetAside(const std::string& problem, bool keptValues) {
  auto aside = AtomicFile::FreeAsidePath(file);
  std::error_code ec;
  if (!aside.empty()) std::filesystem::rename(file, aside, ec);
  if (aside.empty() || ec) {
    // With no writer, no later save can overwrite the file that could not be moved.
    writer.reset();
    Log::Error("stored settings file " + file.string() + " " + problem +
               " and cannot be moved aside; changes will not be saved");
    return;
  }
  Log::Error("stored settings file " + file.string() + " " + problem + "; kept it as " + aside.string() +
             (keptValues ? " and went on with its valid values" : " and went on with defaults"));
  // The rename left no settings file, so the valid values are written back now instead of at the
  // next save.
  if (keptValues) WriteChanges();
}

void FileStoredSettings::Save(const std::string& key, StoredValue value) {
  if (!writer) return;
  // Failures surface late: this logs one from an earlier write, and this save's own shows at a
  // later Save or Flush.
  ReportFailure();
  if (const float* number = std::get_if<float>(&value); number && !std::isfinite(*number))
    Log::Error("stored settings: " + Log::Excerpt(key, 40) + " is not a finite number and is not saved");
  {
    std::lock_guard lock(changes->mutex);
    changes->waiting.emplace_back(key, value);
  }
  WriteChanges();
}

void FileStoredSettings::WriteChanges() {
  // The writer may drop this callback for a newer one without losing a change, because whichever
  // runs takes all that is waiting. The copied pointer keeps Changes alive for as long as the
  // callback exists.
  writer->Put([changes = changes] { return changes->TakeAndSerialise(); });
}

FileStoredSettings::Changes::Changes() {
  waiting.reserve(kRoom);
  taken.reserve(kRoom);
}

std::string FileStoredSettings::Changes::TakeAndSerialise() {
  taken.clear();
  {
    std::lock_guard lock(mutex);
    // Only the swap needs the lock, so Save never waits for the merge or the serialising. Clearing
    // taken first hands Save an empty list.
    taken.swap(waiting);
  }
  // Goes in the order of the saves, so the later of two changes to one key wins.
  for (auto& [key, value] : taken) written.insert_or_assign(std::move(key), value);
  return Serialise(written);
}

void FileStoredSettings::ReportFailure() {
  const std::optional<std::string> failure = writer->TakeFailure();
  if (!failure || *failure == lastFailure) return;
  Log::Error("stored settings: " + *failure + "; changes hold for this session only until a write succeeds");
  lastFailure = *failure;
}

}  // namespace cp
