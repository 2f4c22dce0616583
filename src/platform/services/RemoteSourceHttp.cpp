// Reads a remote source URL with cpp-httplib (every build but the browser's).
#include <httplib.h>

#include "platform/services/RemoteSource.h"

namespace cp {

RemoteSource::Result RemoteSource::ReadUrl() const {
  const auto parts = *SplitUrl(location);
  httplib::Client client(parts.schemeHostPort);
  if (!client.is_valid()) return Failure(location, "not a usable URL");
  const auto seconds = time_t(timeout.count() / 1000);
  const auto micros = time_t(timeout.count() % 1000 * 1000);
  client.set_connection_timeout(seconds, micros);
  client.set_read_timeout(seconds, micros);
  client.set_write_timeout(seconds, micros);
  const auto response = client.Get(parts.path);
  if (!response) return Failure(location, "request failed: " + httplib::to_string(response.error()));
  if (response->status != 200) return Failure(location, "HTTP status " + std::to_string(response->status));
  return Parse(response->body, location);
}

}  // namespace cp
