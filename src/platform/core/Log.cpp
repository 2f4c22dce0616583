/*
 * Hands each log line to every registered sink, or to stderr while there is none, and shortens
 * long text for such lines.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <utility>

namespace cp {
namespace {

struct SinkEntry {
  int id;
  Log::Sink sink;
};

std::vector<SinkEntry>& Sinks() {
  // Built on first use, so a sink can be added even during static initialisation.
  static std::vector<SinkEntry> sinks;
  return sinks;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  auto& sinks = Sinks();
  if (sinks.empty()) {
    std::fprintf(stderr, "%s %.*s\n", level == LogLevel::Error ? "[error]" : "[info]", int(text.size()),
                 text.data());
    return;
  }
  for (auto& entry : sinks) entry.sink(level, text);
}

std::string Log::Excerpt(std::string_view text, std::size_t limit) {
  if (text.size() <= limit) return std::string(text);
  // Steps back over UTF-8 continuation bytes: with limit 4 and a three-byte character at bytes 3
  // to 5, the cut moves to 3.
  std::size_t cut = limit;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return std::string(text.substr(0, cut)) + "...";
}

int Log::AddSink(Sink sink) {
  static int nextId = 1;
  Sinks().push_back({nextId, std::move(sink)});
  return nextId++;
}

void Log::RemoveSink(int id) {
  std::erase_if(Sinks(), [id](const SinkEntry& e) { return e.id == id; });
}

}  // namespace cp
