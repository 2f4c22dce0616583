#include "platform/services/RemoteSource.h"

#include <httplib.h>

#include <atomic>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/core/FileText.h"
#include "platform/json/JsonText.h"

namespace cp {
namespace {

struct UrlParts {
  std::string schemeHostPort;  // "http://127.0.0.1:8080"
  std::string path;            // "/config.json"
};

std::optional<UrlParts> SplitUrl(const std::string& url) {
  const auto schemeEnd = url.find("://");
  if (schemeEnd == std::string::npos) return std::nullopt;
  const auto pathStart = url.find('/', schemeEnd + 3);
  UrlParts parts{url.substr(0, pathStart), pathStart == std::string::npos ? "/" : url.substr(pathStart)};
  if (parts.schemeHostPort.size() <= schemeEnd + 3) return std::nullopt;  // no host
  return parts;
}

RemoteSource::Result Failure(const std::string& sourceName, const std::string& problem) {
  return {std::nullopt, sourceName + ": " + problem};
}

}  // namespace

RemoteSource::RemoteSource(std::string location, std::chrono::milliseconds timeout)
    : location(std::move(location)), timeout(timeout) {}

bool RemoteSource::IsUrl() const {
  return location.starts_with("http://") || location.starts_with("https://");
}

std::string RemoteSource::Problem() const {
  if (location.empty()) return "no remote configuration source is set";
  if (IsUrl() && !SplitUrl(location)) return location + ": not a usable URL";
  return {};
}

RemoteSource::Result RemoteSource::Read() {
  if (const auto problem = Problem(); !problem.empty()) return {std::nullopt, problem};
  return IsUrl() ? ReadUrl() : ReadFile();
}

RemoteSource::Result RemoteSource::Parse(std::string_view text, const std::string& sourceName) {
  std::string error;
  const auto json = JsonText::Parse(text, error);
  if (!json) return Failure(sourceName, error);
  if (!json->is_object()) return Failure(sourceName, "must hold a JSON object of keys and values");
  RemoteValues values;
  for (const auto& [key, value] : json->items())
    values[key] = value.is_string() ? value.get<std::string>() : value.dump();
  return {std::move(values), {}};
}

RemoteSource::Result RemoteSource::ReadFile() const {
  const auto text = ReadFileText(location, kMaxBytes);
  if (!text) return Failure(location, "cannot read the file");
  return Parse(*text, location);
}

void RemoteSource::Cancel() {
  {
    std::lock_guard lock(mutex);
    cancelled = true;
  }
  changed.notify_all();
}

bool RemoteSource::IsCancelled() {
  std::lock_guard lock(mutex);
  return cancelled;
}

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
