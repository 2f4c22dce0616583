/*
 * Resolves the host and tries its addresses in turn under one shared deadline, turning socket
 * errors into probe codes. An attempt owns one non-blocking socket, and poll watches it together
 * with the cancel descriptor. The deadline is set before the name lookup, so a slow lookup leaves
 * less time for the connects.
 */
#include "platform/net/TcpConnector.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

#include "platform/net/ConnectivityProbe.h"

namespace cp {
namespace {

using Clock = std::chrono::steady_clock;

int CodeOf(int error) {
  switch (error) {
    case 0:
      return ConnectivityProbe::kReachable;
    case ECONNREFUSED:
      return ConnectivityProbe::kRefused;
    case ETIMEDOUT:
      return ConnectivityProbe::kTimedOut;
    default:
      return ConnectivityProbe::kFailed;
  }
}

int MillisecondsLeft(Clock::time_point deadline) {
  // Rounds up: 0.4 ms left gives 1, where rounding down would give 0 and end the wait early.
  auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left <= 0 ? 0 : int(std::min<long long>(left, INT_MAX));
}

// Waits for a connect in progress on fd to finish.
int AwaitConnect(int fd, Clock::time_point deadline, int cancelFd, bool& cancelled) {
  while (true) {
    int wait = MillisecondsLeft(deadline);
    if (wait == 0) return ConnectivityProbe::kTimedOut;
    pollfd fds[2] = {{fd, POLLOUT, 0}, {cancelFd, POLLIN, 0}};
    int ready = ::poll(fds, cancelFd >= 0 ? 2 : 1, wait);
    // A signal interrupted the wait; the loop works out the remaining time afresh.
    if (ready < 0 && errno == EINTR) continue;
    if (ready < 0) return ConnectivityProbe::kFailed;
    if (ready == 0) continue;  // the deadline check above ends the wait
    // Looked at before the socket, so cancelling wins when both are ready at once.
    if (cancelFd >= 0 && fds[1].revents != 0) {
      cancelled = true;
      return ConnectivityProbe::kFailed;
    }
    // A ready socket says only that the connect ended; SO_ERROR says how, with 0 for success.
    int error = 0;
    socklen_t length = sizeof error;
    if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0) return ConnectivityProbe::kFailed;
    return CodeOf(error);
  }
}

int TryAddress(const addrinfo& address, Clock::time_point deadline, int cancelFd, bool& cancelled) {
  int fd =
      ::socket(address.ai_family, address.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, address.ai_protocol);
  if (fd < 0) return ConnectivityProbe::kFailed;
  int result = ConnectivityProbe::kReachable;
  if (::connect(fd, address.ai_addr, address.ai_addrlen) != 0) {
    // EINPROGRESS is the normal answer of a non-blocking connect; another error is final at once.
    result = errno == EINPROGRESS ? AwaitConnect(fd, deadline, cancelFd, cancelled) : CodeOf(errno);
  }
  ::close(fd);
  return result;
}

}  // namespace

int TcpConnector::Connect(const std::string& host, int port, std::chrono::milliseconds timeout,
                          int cancelFd) {
  auto deadline = Clock::now() + timeout;
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_NUMERICSERV;
  addrinfo* addresses = nullptr;
  if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &addresses) != 0) {
    return ConnectivityProbe::kUnresolved;
  }
  // Each attempt overwrites this, so when none succeeds the last address tried decides the code.
  int result = ConnectivityProbe::kUnresolved;
  bool cancelled = false;
  for (addrinfo* address = addresses; address != nullptr; address = address->ai_next) {
    result = TryAddress(*address, deadline, cancelFd, cancelled);
    // A timeout ends the loop because the addresses share the deadline.
    if (result == ConnectivityProbe::kReachable || result == ConnectivityProbe::kTimedOut || cancelled) break;
  }
  ::freeaddrinfo(addresses);
  return result;
}

}  // namespace cp
