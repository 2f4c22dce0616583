#pragma once
#include <chrono>
#include <string>

namespace cp {

// One blocking reachability check by TCP connect, for a worker thread: tries each address of host:port
// with a non-blocking connect until one answers, the deadline passes or cancelFd becomes readable.
// Returns a ConnectivityProbe result code.
class TcpConnector {
 public:
  static int Connect(const std::string& host, int port, std::chrono::milliseconds timeout, int cancelFd);
};

}  // namespace cp
