#pragma once
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/ConnectivityProbe.h"

namespace cp {

// Checks reachability by a TCP connect to a configured host and port, each Start on its own worker thread.
// With no host configured every Start answers kDisabled. Destroying the probe cuts short the connects in
// progress and joins their threads (a host name still being resolved is waited for).
class TcpConnectivityProbe : public ConnectivityProbe {
 public:
  struct Config {
    std::string host;  // empty: disabled
    int port = 0;
    std::chrono::milliseconds timeout{3000};
  };

  TcpConnectivityProbe(ContinuationQueue& mainThread, Config config);
  ~TcpConnectivityProbe() override;

  void Start(ResultHandler onResult) override;

 private:
  struct Worker {
    ResultHandler onResult;  // the thread's, once it started
    std::thread thread;
    std::atomic<bool> done{false};
  };

  bool ConfigIsUsable() const;
  void JoinFinished();

  const Config config;
  const bool enabled;
  int wakeFd = -1;  // becomes readable when the probe is destroyed
  std::vector<std::unique_ptr<Worker>> workers;
};

}  // namespace cp
