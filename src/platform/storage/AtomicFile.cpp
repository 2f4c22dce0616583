/*
 * Write goes through three steps and stops at the first that fails: WriteTemp fills and syncs the
 * temporary file, rename puts it in place, and SyncDirectory syncs the folder that holds it. A
 * failure before or at the rename leaves the old file as it was, while one in the last step comes
 * when the new contents are already in place.
 */
#include "platform/storage/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace cp {
namespace {

// Reads errno, so it has to run straight after the failing call, before a close or unlink can
// change it.
std::string Failure(const char* what, const std::filesystem::path& path) {
  return std::string(what) + " " + path.string() + ": " + std::generic_category().message(errno);
}

bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    ssize_t written = ::write(fd, data.data(), data.size());
    // A write may take only part of the data: of 10 bytes with 4 written, the next pass offers the
    // other 6. An interrupted call is tried again, and a result of 0 counts as failure, so the
    // loop cannot spin.
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    data.remove_prefix(size_t(written));
  }
  return true;
}

// Writes and syncs the temporary file; on failure it is removed again.
bool WriteTemp(const std::filesystem::path& temp, std::string_view contents, std::string& error) {
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    error = Failure("cannot create", temp);
    return false;
  }
  bool ok = true;
  if (!WriteAll(fd, contents)) {
    error = Failure("cannot write", temp);
    ok = false;
  } else if (::fsync(fd) != 0) {
    error = Failure("cannot sync", temp);
    ok = false;
  }
  // Closes on failure too, but keeps the earlier error, which is the cause.
  if (::close(fd) != 0 && ok) {
    error = Failure("cannot close", temp);
    ok = false;
  }
  if (!ok) ::unlink(temp.c_str());
  return ok;
}

// Makes the rename itself durable.
bool SyncDirectory(const std::filesystem::path& dir, std::string& error) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    error = Failure("cannot open directory", dir);
    return false;
  }
  bool ok = ::fsync(fd) == 0;
  if (!ok) error = Failure("cannot sync directory", dir);
  ::close(fd);
  return ok;
}

}  // namespace

std::filesystem::path AtomicFile::TempPath(const std::filesystem::path& file) {
  auto temp = file;
  temp += ".tmp";
  return temp;
}

std::filesystem::path AtomicFile::FreeAsidePath(const std::filesystem::path& file) {
  for (int n = 1; n < 10000; ++n) {
    auto aside = file;
    aside += ".corrupt-" + std::to_string(n);
    std::error_code ec;
    // The link itself is examined, so a dangling link also counts as taken.
    if (!std::filesystem::exists(std::filesystem::symlink_status(aside, ec))) return aside;
  }
  return {};
}

bool AtomicFile::Write(const std::filesystem::path& file, std::string_view contents, std::string& error,
                       const std::function<void()>& beforeReplace) {
  auto temp = TempPath(file);
  if (!WriteTemp(temp, contents, error)) return false;
  if (beforeReplace) beforeReplace();
  if (::rename(temp.c_str(), file.c_str()) != 0) {
    error = Failure("cannot replace", file);
    ::unlink(temp.c_str());
    return false;
  }
  auto dir = file.parent_path();
  // A bare file name has an empty parent path, which cannot be opened; its directory is the
  // current one.
  return SyncDirectory(dir.empty() ? std::filesystem::path(".") : dir, error);
}

}  // namespace cp
