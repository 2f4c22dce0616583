#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"

namespace cp::test {

// Collects the error lines written to the log while it exists.
class ErrorLog {
 public:
  ErrorLog() {
    id = Log::AddSink([this](LogLevel level, std::string_view text) {
      if (level == LogLevel::Error) lines.emplace_back(text);
    });
  }
  ~ErrorLog() { Log::RemoveSink(id); }
  ErrorLog(const ErrorLog&) = delete;
  ErrorLog& operator=(const ErrorLog&) = delete;

  std::vector<std::string> lines;

 private:
  int id;
};

}  // namespace cp::test
