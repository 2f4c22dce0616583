#pragma once
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace cp {

// The server's values: key -> text.
using RemoteValues = std::map<std::string, std::string>;

// Where the remote configuration server's values are read from: a JSON file, or an http(s) URL that serves
// the same JSON. The JSON is one object; each member is a key, and a text member is the value's text (any
// other member is kept as its JSON text). Neither may be larger than kMaxBytes; a URL read has one deadline,
// the timeout, for the whole answer, and Cancel ends one in flight at once.
class RemoteSource {
 public:
  struct Result {
    std::optional<RemoteValues> values;  // absent on failure
    std::string error;                   // why it failed, naming the source
  };

  static constexpr std::size_t kMaxBytes = 1 << 20;

  RemoteSource(std::string location, std::chrono::milliseconds timeout);

  bool IsUrl() const;
  // Empty when the location can be used, else why not.
  std::string Problem() const;
  // Reads and parses the values; blocks for at most about the timeout when reading a URL.
  Result Read();
  // From any thread: ends the read in flight (it fails as cancelled) and fails every later one.
  void Cancel();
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
  Result ReadUrl();
  bool IsCancelled();

  std::string location;
  std::chrono::milliseconds timeout;
  std::mutex mutex;  // guards the two below, shared by the reading thread, its watchdog and Cancel
  std::condition_variable changed;
  bool cancelled = false;
};

}  // namespace cp
