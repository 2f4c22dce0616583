/*
 * Runs each connect on a thread of its own, which delivers the result and then raises its done
 * flag. Start joins the threads that have raised it, and the destructor signals the shared eventfd
 * before joining the rest. Workers read config and wakeFd without a lock, as neither changes while
 * they run.
 */
#include "platform/net/TcpConnectivityProbe.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/net/TcpConnector.h"

namespace cp {

// ConfigIsUsable reads config, so config has to stay declared before enabled.
TcpConnectivityProbe::TcpConnectivityProbe(ContinuationQueue& mainThread, Config config)
    : ConnectivityProbe(mainThread), config(std::move(config)), enabled(ConfigIsUsable()) {
  if (enabled) wakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
}

TcpConnectivityProbe::~TcpConnectivityProbe() {
  if (wakeFd >= 0) {
    // No worker reads the eventfd, so it stays readable and one write wakes them all.
    std::uint64_t one = 1;
    [[maybe_unused]] auto written = ::write(wakeFd, &one, sizeof one);
  }
  for (auto& worker : workers) worker->thread.join();
  if (wakeFd >= 0) ::close(wakeFd);
}

bool TcpConnectivityProbe::ConfigIsUsable() const {
  if (config.host.empty()) return false;
  if (config.port < 1 || config.port > 65535) {
    Log::Error("connectivity probe: port " + std::to_string(config.port) +
               " is outside 1-65535; the probe is disabled");
    return false;
  }
  if (config.timeout.count() <= 0) {
    Log::Error("connectivity probe: timeout must be positive; the probe is disabled");
    return false;
  }
  return true;
}

void TcpConnectivityProbe::JoinFinished() {
  std::erase_if(workers, [](const std::unique_ptr<Worker>& worker) {
    if (!worker->done.load()) return false;
    worker->thread.join();
    return true;
  });
}

void TcpConnectivityProbe::Start(ResultHandler onResult) {
  JoinFinished();
  if (!enabled) return Deliver(std::move(onResult), kDisabled);
  auto worker = std::make_unique<Worker>();
  // The worker lives on the heap, so this pointer survives growth of the vector.
  Worker* self = worker.get();
  self->onResult = std::move(onResult);
  try {
    worker->thread = std::thread([this, self] {
      Deliver(std::move(self->onResult),
              TcpConnector::Connect(config.host, config.port, config.timeout, wakeFd));
      self->done.store(true);
    });
  } catch (const std::system_error&) {
    // The thread never ran, so the handler is still in the worker.
    return Deliver(std::move(self->onResult), kFailed);
  }
  workers.push_back(std::move(worker));
}

}  // namespace cp
