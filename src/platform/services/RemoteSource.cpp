/*
 * Reads key and text pairs from a file or a URL, with failures returned as text instead of values.
 * Read checks the location first, then picks the reader; both readers end in Parse. Cancel shares
 * its flag with the URL reader through the mutex and condition variable.
 */
#include "platform/services/RemoteSource.h"

#include <nlohmann/json.hpp>

#include "platform/core/FileText.h"
#include "platform/json/JsonText.h"

namespace cp {

std::optional<RemoteSource::UrlParts> RemoteSource::SplitUrl(const std::string& url) {
  const auto schemeEnd = url.find("://");
  if (schemeEnd == std::string::npos) return std::nullopt;
  const auto pathStart = url.find('/', schemeEnd + 3);
  UrlParts parts{url.substr(0, pathStart), pathStart == std::string::npos ? "/" : url.substr(pathStart)};
  if (parts.schemeHostPort.size() <= schemeEnd + 3) return std::nullopt;  // no host
  return parts;
}

RemoteSource::Result RemoteSource::Failure(const std::string& sourceName, const std::string& problem) {
  return {std::nullopt, sourceName + ": " + problem};
}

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
  // Problem already names the location, so Failure is not used to prefix it again.
  if (const auto problem = Problem(); !problem.empty()) return {std::nullopt, problem};
  return IsUrl() ? ReadUrl() : ReadFile();
}

RemoteSource::Result RemoteSource::Parse(std::string_view text, const std::string& sourceName) {
  std::string error;
  const auto json = JsonText::Parse(text, error);
  if (!json) return Failure(sourceName, error);
  if (!json->is_object()) return Failure(sourceName, "must hold a JSON object of keys and values");
  RemoteValues values;
  // The number 5 becomes "5" and true becomes "true"; a string is taken out directly because dump
  // would keep its quotes.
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
    // Changed under the lock so that a waiter cannot miss it between testing its condition and
    // going to sleep.
    std::lock_guard lock(mutex);
    cancelled = true;
  }
  changed.notify_all();
}

bool RemoteSource::IsCancelled() {
  std::lock_guard lock(mutex);
  return cancelled;
}

}  // namespace cp
