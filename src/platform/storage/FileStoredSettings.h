#pragma once
#include <filesystem>
#include <functional>
#include <string>

#include "platform/storage/StoredSettings.h"

namespace cp {

// Stored settings kept in a JSON object file ({"Key": 1, "Other": 2.5}; a number with a fraction or exponent
// is a float key), written through atomically on every write. A file that cannot be read or holds bad values
// is moved aside as <file>.corrupt-<n> and reported on the error log; the game goes on with defaults (or with
// the file's valid values), and the file is never overwritten unseen.
class FileStoredSettings : public StoredSettings {
 public:
  static constexpr const char* kFileName = "settings.json";

  explicit FileStoredSettings(std::filesystem::path file);

  const std::filesystem::path& File() const { return file; }

  // Fault injection for tests: runs after the new contents are synced to the temporary file and before
  // they replace the settings file.
  void SetBeforeReplaceHook(std::function<void()> hook) { beforeReplace = std::move(hook); }

 protected:
  void Save() override;

 private:
  void Load();
  // Reads the entries of `text`; returns a description of what was wrong, empty when all was well.
  std::string ReadEntries(const std::string& text);
  void SetAside(const std::string& problem, bool keptValues);
  std::string Serialise() const;

  std::filesystem::path file;
  bool writable = true;
  std::function<void()> beforeReplace;
};

}  // namespace cp
