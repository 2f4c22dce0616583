#pragma once
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>

namespace cp {

// Replaces one file's contents atomically (AtomicFile) with the latest contents put. The contents are made
// by a function, so the work of making them can leave the caller's thread too.
class FileWriter {
 public:
  using Contents = std::function<std::string()>;

  virtual ~FileWriter() = default;

  virtual void Put(Contents contents) = 0;
  // Waits until everything put so far is on disk, or has failed.
  virtual void Flush() = 0;
  // The first failure since the last call, naming its cause; nothing when all went well.
  virtual std::optional<std::string> TakeFailure() = 0;

  // Fault injection for tests: runs after new contents are synced to the temporary file and before they
  // replace the file. Set it before the first Put.
  void SetBeforeReplaceHook(std::function<void()> hook) { beforeReplace = std::move(hook); }

 protected:
  explicit FileWriter(std::filesystem::path file) : file(std::move(file)) {}
  // Writes `contents` through; a failure is kept for TakeFailure.
  void WriteNow(const Contents& contents, std::optional<std::string>& failure) const;

  std::filesystem::path file;
  std::function<void()> beforeReplace;
};

// The writer a build uses unless told otherwise: a BackgroundFileWriter, or an ImmediateFileWriter in a
// build without threads (the browser's). Each build's own source file defines it.
std::unique_ptr<FileWriter> MakeBuildFileWriter(std::filesystem::path file);

// Writes in Put, on the caller's thread: for a platform without threads.
class ImmediateFileWriter : public FileWriter {
 public:
  explicit ImmediateFileWriter(std::filesystem::path file) : FileWriter(std::move(file)) {}

  void Put(Contents contents) override { WriteNow(contents, failure); }
  void Flush() override {}
  std::optional<std::string> TakeFailure() override { return std::exchange(failure, std::nullopt); }

 private:
  std::optional<std::string> failure;
};

// Writes on a thread of its own, so the caller never waits for the disk. Contents put while a write runs
// replace each other: only the latest is written next. The destructor writes what is pending, then joins.
class BackgroundFileWriter : public FileWriter {
 public:
  explicit BackgroundFileWriter(std::filesystem::path file);
  ~BackgroundFileWriter() override;

  void Put(Contents contents) override;
  void Flush() override;
  std::optional<std::string> TakeFailure() override;

 private:
  void Run();

  std::mutex mutex;
  std::condition_variable wake;
  std::condition_variable done;
  Contents pending;  // the latest contents not yet taken by the thread
  bool writing = false;
  bool stopping = false;
  std::optional<std::string> failure;
  std::thread thread;  // last, so it starts after everything it uses exists
};

}  // namespace cp
