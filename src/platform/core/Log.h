#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace cp {

enum class LogLevel { Info, Error };

// The engine's log: plain text lines at information or error level, handed to every registered sink.
class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }
  static void Write(LogLevel level, std::string_view text);

  // The start of `text` for a log line: at most `limit` bytes, cut at a character boundary, with "..."
  // when cut. Outside input goes into log lines only this way.
  static std::string Excerpt(std::string_view text, std::size_t limit = 80);

  // Returns an id for RemoveSink. With no sink registered, lines go to stderr.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
};

}  // namespace cp
