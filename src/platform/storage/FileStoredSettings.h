#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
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

  // `writer` null: the build's own (MakeBuildFileWriter: on a thread of its own, or in the call where there
  // are no threads).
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
  void Save(const std::string& key, StoredValue value) override;

 private:
  void Load();
  void SetAside(const std::string& problem, bool keptValues);
  void ReportFailure();
  // Hands the writer a write of the entries with every change so far.
  void WriteChanges();

  // The entries as the writer has them, and the changes it has not taken yet. This thread adds a change
  // (nothing more, however large the file); the writer's thread takes them, applies them and makes the
  // file's text, so a write never copies or serialises the entries here.
  // The two lists of changes trade places at each take and keep their room, so that handing a change over
  // takes no heap memory once they have grown to a game's writes between two takes.
  struct Changes {
    using List = std::vector<std::pair<std::string, StoredValue>>;
    static constexpr std::size_t kRoom = 16;
    Changes();
    std::mutex mutex;
    List waiting;     // guarded by the mutex
    List taken;       // the writer's thread only
    Entries written;  // the writer's thread only, once handed over
    std::string TakeAndSerialise();
  };

  std::filesystem::path file;
  std::shared_ptr<Changes> changes = std::make_shared<Changes>();
  std::unique_ptr<FileWriter> writer;  // null: the settings are held in memory only
  std::string lastFailure;             // so a failure repeated write after write is logged once
};

}  // namespace cp
