/*
 * Put leaves contents in a single slot, and the thread in Run takes them, writes them with the
 * lock released and records any failure. Flush waits for an empty slot and no write under way.
 */
#include "platform/storage/FileWriter.h"

#include "platform/storage/AtomicFile.h"

namespace cp {

void FileWriter::WriteNow(const Contents& contents, std::optional<std::string>& failure) const {
  std::string error;
  // The contents are made here, on the thread that writes. A failure not yet taken is kept over a
  // newer one.
  if (!AtomicFile::Write(file, contents(), error, beforeReplace) && !failure) failure = std::move(error);
}

BackgroundFileWriter::BackgroundFileWriter(std::filesystem::path file)
    : FileWriter(std::move(file)), thread([this] { Run(); }) {}

BackgroundFileWriter::~BackgroundFileWriter() {
  {
    std::lock_guard lock(mutex);
    stopping = true;
  }
  wake.notify_one();
  thread.join();
}

void BackgroundFileWriter::Put(Contents contents) {
  {
    std::lock_guard lock(mutex);
    pending = std::move(contents);
  }
  wake.notify_one();
}

void BackgroundFileWriter::Flush() {
  std::unique_lock lock(mutex);
  done.wait(lock, [this] { return !pending && !writing; });
}

std::optional<std::string> BackgroundFileWriter::TakeFailure() {
  std::lock_guard lock(mutex);
  return std::exchange(failure, std::nullopt);
}

void BackgroundFileWriter::Run() {
  std::unique_lock lock(mutex);
  for (;;) {
    wake.wait(lock, [this] { return stopping || pending; });
    if (!pending) return;  // stopping, and everything put is written
    // The exchange surely empties the slot; a plain move leaves a function in an unspecified
    // state, and pending is tested for emptiness.
    Contents contents = std::exchange(pending, nullptr);
    writing = true;
    lock.unlock();
    // A local, because the shared failure may be touched only under the mutex.
    std::optional<std::string> failed;
    WriteNow(contents, failed);
    lock.lock();
    writing = false;
    if (failed && !failure) failure = std::move(failed);
    done.notify_all();
  }
}

}  // namespace cp
