#include "platform/core/FileText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace cp {
namespace {

// Closes the descriptor on every way out.
struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

std::optional<std::string> ReadFileText(const std::filesystem::path& path, std::size_t maxBytes) {
  // Opened without blocking, so a FIFO or a device in the file's place cannot stall the open; anything but
  // a regular file is refused before a byte is read.
  Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
  struct stat status {};
  if (file.fd < 0 || ::fstat(file.fd, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  if (std::size_t(status.st_size) > maxBytes) return std::nullopt;
  std::string text;
  text.reserve(std::size_t(status.st_size));
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(file.fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return std::nullopt;
    if (got == 0) return text;
    if (text.size() + std::size_t(got) > maxBytes) return std::nullopt;  // grew while being read
    text.append(buffer, std::size_t(got));
  }
}

}  // namespace cp
