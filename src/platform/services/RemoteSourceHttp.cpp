// Reads a remote source URL with cpp-httplib (every build but the browser's).
#include <httplib.h>

#include <atomic>
#include <thread>

#include "platform/services/RemoteSource.h"

namespace cp {

RemoteSource::Result RemoteSource::ReadUrl() {
  const auto parts = *SplitUrl(location);
  httplib::Client client(parts.schemeHostPort);
  if (!client.is_valid()) return Failure(location, "not a usable URL");
  const auto seconds = time_t(timeout.count() / 1000);
  const auto micros = time_t(timeout.count() % 1000 * 1000);
  client.set_connection_timeout(seconds, micros);
  client.set_read_timeout(seconds, micros);
  client.set_write_timeout(seconds, micros);

  if (IsCancelled()) return Failure(location, "request cancelled");
  // 1. A watchdog ends the request at the deadline or on Cancel, also in the middle of a read: the read
  //    timeout alone counts per read, and a server that sends a byte now and then would hold it for ever.
  bool done = false;
  std::atomic<bool> stopped = false;
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  std::thread watchdog([&] {
    std::unique_lock lock(mutex);
    changed.wait_until(lock, deadline, [&] { return done || cancelled; });
    if (done) return;
    stopped = true;
    // stop() shuts the socket down under the reader; repeated, in case the request had not opened it yet.
    while (!done) {
      client.stop();
      changed.wait_for(lock, std::chrono::milliseconds(20), [&] { return done; });
    }
  });
  // 2. The answer, as long as it stays within kMaxBytes.
  std::string body;
  bool tooLarge = false;
  const auto response = client.Get(parts.path, [&](const char* data, size_t size) {
    if (stopped) return false;
    tooLarge = body.size() + size > kMaxBytes;
    if (!tooLarge) body.append(data, size);
    return !tooLarge;
  });
  // 3. The watchdog goes; what ended the request is said.
  {
    std::lock_guard lock(mutex);
    done = true;
  }
  changed.notify_all();
  watchdog.join();
  if (stopped && IsCancelled()) return Failure(location, "request cancelled");
  if (stopped)
    return Failure(location,
                   "request failed: no complete answer within " + std::to_string(timeout.count()) + " ms");
  if (tooLarge) return Failure(location, "the answer is larger than " + std::to_string(kMaxBytes) + " bytes");
  if (!response) return Failure(location, "request failed: " + httplib::to_string(response.error()));
  if (response->status != 200) return Failure(location, "HTTP status " + std::to_string(response->status));
  return Parse(body, location);
}

}  // namespace cp
