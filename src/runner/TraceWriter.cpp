/*
 * Turns events of a run into JSON objects, one per line, and sends them to the output stream at
 * once. An event method calls Begin, which starts the line with time, frame and kind, adds its own
 * members through the small helpers, and calls Finish, which closes the object and writes it. All
 * of them share one line buffer, so an event must be finished before the next one begins. End
 * writes the closing line, after which Finish drops whatever still arrives.
 */
#include "runner/TraceWriter.h"

#include <cmath>
#include <variant>

#include "runner/TraceJson.h"

namespace catpack {

// Leaves the object open; only Finish adds the closing brace. Clearing the buffer here also
// discards a line that was dropped after the end.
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

// The comma needs no first-member test, because Begin has already written members. Code that fills
// a nested array or object has to place its own commas.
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

void TraceWriter::Flag(std::string_view key, bool value) {
  Key(key);
  line += value ? "true" : "false";
}

void TraceWriter::Number(std::string_view key, double number) {
  Key(key);
  TraceJson::AppendNumber(line, number);
}

void TraceWriter::Vector(std::string_view key, cp::Vec3 v) {
  Key(key);
  line += '[';
  TraceJson::AppendNumber(line, v.x);
  line += ',';
  TraceJson::AppendNumber(line, v.y);
  line += ',';
  TraceJson::AppendNumber(line, v.z);
  line += ']';
}

void TraceWriter::Finish() {
  // Events can still come after End, for example when SimSession destroys the world's objects;
  // they must not follow the end line.
  if (ended) return;
  line += "}\n";
  out << line;
  // Flushing per line keeps the trace complete up to the last event if the run stops early.
  out.flush();
}

void TraceWriter::AppendStored(cp::StoredValue value) {
  // Relies on a stored value being an int or a float; std::get would throw for another type.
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
  // Any level other than Error is written as "info".
  Member("level", level == cp::LogLevel::Error ? "error" : "info");
  Member("text", text);
  Finish();
}

void TraceWriter::Analytics(const cp::AnalyticsRecord& record) {
  using Kind = cp::AnalyticsRecord::Kind;
  // A user id has no name to write, only a value. Kinds other than the two tested fall to the last
  // branch as ordinary events.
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
    // Parameters are written as [name, value] pairs, not as an object, which keeps their order and
    // allows a name to occur twice.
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

// Calls and callbacks share the kind "ad"; a reader tells them apart by whether the member is
// "call" or "callback".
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
  Flag("pressed", pressed);
  Finish();
}

void TraceWriter::Sfx(std::string_view clip, float volume) {
  Begin("sfx");
  Member("clip", clip);
  Key("volume");
  TraceJson::AppendNumber(line, volume);
  Finish();
}

// The common form of events that consist of two texts; Music and Trigger use it.
void TraceWriter::TextsLine(std::string_view kind, std::string_view key1, std::string_view text1,
                            std::string_view key2, std::string_view text2) {
  Begin(kind);
  Member(key1, text1);
  Member(key2, text2);
  Finish();
}

void TraceWriter::Music(std::string_view action, std::string_view clip) {
  TextsLine("music", "action", action, "clip", clip);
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
    // Appended as JSON, so a watched number or array keeps its type and is not turned into a
    // string.
    TraceJson::Append(line, values[i].second);
  }
  line += '}';
  Finish();
}

void TraceWriter::Touch(const cp::Touch& touch) {
  // Indexed by the numeric value of the touch phase, so the order must match that enum, and a
  // phase added there needs an entry here.
  static constexpr const char* kPhases[] = {"began", "moved", "stationary", "ended", "cancelled"};
  Begin("touch");
  Member("finger", long(touch.id));
  Member("phase", kPhases[int(touch.phase)]);
  Number("x", touch.position.x);
  Number("y", touch.position.y);
  Finish();
}

void TraceWriter::Anim(std::string_view object, std::string_view animation, bool loop) {
  Begin("anim");
  Member("object", object);
  Member("animation", animation);
  Flag("loop", loop);
  Finish();
}

void TraceWriter::Trigger(std::string_view object, std::string_view trigger) {
  TextsLine("trigger", "object", object, "trigger", trigger);
}

void TraceWriter::TimeScale(float value) {
  Begin("timescale");
  // Widening the float to double loses nothing, and AppendNumber finds the float again, so the
  // text is the same as for the float itself.
  Number("value", value);
  Finish();
}

void TraceWriter::AppPause(bool paused) {
  Begin("app_pause");
  Flag("paused", paused);
  Finish();
}

void TraceWriter::Spawn(std::string_view source, std::string_view name, cp::Vec3 position) {
  Begin("spawn");
  Member("template", source);
  Member("name", name);
  Vector("position", position);
  Finish();
}

void TraceWriter::Destroy(std::string_view name, cp::Vec3 position) {
  Begin("destroy");
  Member("name", name);
  Vector("position", position);
  Finish();
}

// Writes the settings as they stand at the end of the run, in the order the container gives them.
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
  // Set after Finish, or the end line itself would be dropped.
  ended = true;
}

}  // namespace catpack
