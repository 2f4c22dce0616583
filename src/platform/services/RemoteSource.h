#pragma once
#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace cp {

// The server's values: key -> text.
using RemoteValues = std::map<std::string, std::string>;

// Where the remote configuration server's values are read from: a JSON file, or an http(s) URL that serves
// the same JSON. The JSON is one object; each member is a key, and a text member is the value's text (any
// other member is kept as its JSON text).
class RemoteSource {
 public:
  struct Result {
    std::optional<RemoteValues> values;  // absent on failure
    std::string error;                   // why it failed, naming the source
  };

  RemoteSource(std::string location, std::chrono::milliseconds timeout);

  bool IsUrl() const;
  // Empty when the location can be used, else why not.
  std::string Problem() const;
  // Reads and parses the values; blocks for at most about the timeout when reading a URL.
  Result Read() const;
  static Result Parse(std::string_view text, const std::string& sourceName);
  const std::string& Location() const { return location; }

 private:
  struct UrlParts {
    std::string schemeHostPort;  // "http://127.0.0.1:8080"
    std::string path;            // "/config.json"
  };
  static std::optional<UrlParts> SplitUrl(const std::string& url);
  static Result Failure(const std::string& sourceName, const std::string& problem);
  Result ReadFile() const;
  Result ReadUrl() const;

  std::string location;
  std::chrono::milliseconds timeout;
};

}  // namespace cp
