#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/FileWriter.h"
#include "platform/storage/StoredSettings.h"

namespace cp {

// Stored settings kept in a JSON object file ({"Key": 1, "Other": 2.5}; a number with a fraction or exponent
// is a float key), written through atomically after every write: by default on a thread of its own, so a
// write never waits for the disk, the writes that come while one runs are coalesced into the next, and
// everything written is on disk when the object is gone. A file that cannot be read or holds bad values is
// moved aside as <file>.corrupt-<n> and reported on the error log; the game goes on with defaults (or with
// the file's valid values), and the file is never overwritten unseen. A file that cannot be moved aside, or
// an empty path, leaves the settings in memory only.
class FileStoredSettings : public StoredSettings {
 public:
  static constexpr const char* kFileName = "settings.json";

  // `writer` null: a BackgroundFileWriter (a platform without threads gives an ImmediateFileWriter).
  explicit FileStoredSettings(std::filesystem::path file, std::unique_ptr<FileWriter> writer = nullptr);
  ~FileStoredSettings() override;

  const std::filesystem::path& File() const { return file; }

  // What a settings file's text holds: the entries it gives, a line per bad value (naming the key), and
  // what was wrong with the whole (empty when nothing was).
  struct Contents {
    Entries entries;
    std::vector<std::string> badValues;
    std::string problem;
  };
  static Contents Read(std::string_view text);

  // Waits until every write so far is on disk; logs a failure with its cause.
  void Flush();
  // Fault injection for tests: runs after the new contents are synced to the temporary file and before
  // they replace the settings file.
  void SetBeforeReplaceHook(std::function<void()> hook);

 protected:
  void Save() override;

 private:
  void Load();
  void SetAside(const std::string& problem, bool keptValues);
  void ReportFailure();

  std::filesystem::path file;
  std::unique_ptr<FileWriter> writer;  // null: the settings are held in memory only
  std::string lastFailure;             // so a failure repeated write after write is logged once
};

}  // namespace cp
