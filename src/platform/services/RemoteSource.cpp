#include "platform/services/RemoteSource.h"

#include <nlohmann/json.hpp>

#include "platform/core/FileText.h"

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

RemoteSource::Result RemoteSource::Read() const {
  if (const auto problem = Problem(); !problem.empty()) return {std::nullopt, problem};
  return IsUrl() ? ReadUrl() : ReadFile();
}

RemoteSource::Result RemoteSource::Parse(std::string_view text, const std::string& sourceName) {
  const auto json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded()) return Failure(sourceName, "not valid JSON");
  if (!json.is_object()) return Failure(sourceName, "must hold a JSON object of keys and values");
  RemoteValues values;
  for (const auto& [key, value] : json.items())
    values[key] = value.is_string() ? value.get<std::string>() : value.dump();
  return {std::move(values), {}};
}

RemoteSource::Result RemoteSource::ReadFile() const {
  const auto text = ReadFileText(location);
  if (!text) return Failure(location, "cannot read the file");
  return Parse(*text, location);
}

}  // namespace cp
