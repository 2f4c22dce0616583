#include "runner/TraceWriter.h"

#include <cmath>
#include <variant>

#include "runner/TraceJson.h"

namespace catpack {

void TraceWriter::Begin(std::string_view kind) {
  line.clear();
  line += "{\"t\":";
  // Real time at the frame's end, to a tenth of a millisecond: frame / fps, rounded the same way everywhere.
  const double seconds = std::round(double(frame) * 10000.0 / double(fps)) / 10000.0;
  TraceJson::AppendNumber(line, seconds);
  line += ",\"frame\":";
  line += std::to_string(frame);
  line += ",\"kind\":";
  TraceJson::AppendString(line, kind);
}

void TraceWriter::Key(std::string_view key) {
  line += ',';
  TraceJson::AppendString(line, key);
  line += ':';
}

void TraceWriter::Member(std::string_view key, std::string_view text) {
  Key(key);
  TraceJson::AppendString(line, text);
}

void TraceWriter::Member(std::string_view key, long number) {
  Key(key);
  line += std::to_string(number);
}

void TraceWriter::Finish() {
  if (ended) return;
  line += "}\n";
  out << line;
  out.flush();
}

void TraceWriter::AppendStored(cp::StoredValue value) {
  if (auto* integer = std::get_if<int>(&value))
    line += std::to_string(*integer);
  else
    TraceJson::AppendNumber(line, std::get<float>(value));
}

void TraceWriter::Scene(int index) {
  Begin("scene");
  Member("index", long(index));
  Finish();
}

void TraceWriter::Log(cp::LogLevel level, std::string_view text) {
  Begin("log");
  Member("level", level == cp::LogLevel::Error ? "error" : "info");
  Member("text", text);
  Finish();
}

void TraceWriter::Analytics(const cp::AnalyticsRecord& record) {
  using Kind = cp::AnalyticsRecord::Kind;
  if (record.kind == Kind::UserId) {
    Begin("user_id");
    Member("value", record.value);
  } else if (record.kind == Kind::UserProperty) {
    Begin("user_property");
    Member("name", record.name);
    Member("value", record.value);
  } else {
    Begin("analytics");
    Member("name", record.name);
    Key("params");
    line += '[';
    for (std::size_t i = 0; i < record.params.size(); ++i) {
      if (i) line += ',';
      line += '[';
      TraceJson::AppendString(line, record.params[i].first);
      line += ',';
      TraceJson::AppendString(line, record.params[i].second);
      line += ']';
    }
    line += ']';
  }
  Finish();
}

void TraceWriter::Attribution(std::string_view token) {
  Begin("attribution");
  Member("token", token);
  Finish();
}

void TraceWriter::AdCall(std::string_view call) {
  Begin("ad");
  Member("call", call);
  Finish();
}

void TraceWriter::AdCallback(std::string_view handler) {
  Begin("ad");
  Member("callback", handler);
  Finish();
}

void TraceWriter::Click(std::string_view name, bool pressed) {
  Begin("click");
  Member("name", name);
  Key("pressed");
  line += pressed ? "true" : "false";
  Finish();
}

void TraceWriter::Sfx(std::string_view clip, float volume) {
  Begin("sfx");
  Member("clip", clip);
  Key("volume");
  TraceJson::AppendNumber(line, volume);
  Finish();
}

void TraceWriter::Music(std::string_view action, std::string_view clip) {
  Begin("music");
  Member("action", action);
  Member("clip", clip);
  Finish();
}

void TraceWriter::Vibrate(int milliseconds) {
  Begin("vibrate");
  Member("ms", long(milliseconds));
  Finish();
}

void TraceWriter::PrefsWrite(std::string_view key, cp::StoredValue value) {
  Begin("prefs_write");
  Member("key", key);
  Key("value");
  AppendStored(value);
  Finish();
}

void TraceWriter::State(const StateValues& values) {
  Begin("state");
  Key("values");
  line += '{';
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i) line += ',';
    TraceJson::AppendString(line, values[i].first);
    line += ':';
    TraceJson::Append(line, values[i].second);
  }
  line += '}';
  Finish();
}

void TraceWriter::End(const cp::StoredSettings::Entries& prefs) {
  Begin("end");
  Key("prefs");
  line += '{';
  bool first = true;
  for (auto& [key, value] : prefs) {
    if (!first) line += ',';
    first = false;
    TraceJson::AppendString(line, key);
    line += ':';
    AppendStored(value);
  }
  line += '}';
  Finish();
  ended = true;
}

}  // namespace catpack
