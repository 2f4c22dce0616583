#pragma once
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/input/Touch.h"
#include "platform/services/Analytics.h"
#include "platform/storage/StoredSettings.h"

namespace catpack {

// Writes the JSON Lines trace of a scenario run, one line per thing that happened, as it happens. Every line
// starts with "t" (real seconds since start), "frame" and "kind"; the members of each kind follow in a fixed
// order. Numbers are written the same way on every run (TraceJson), so a run gives the same bytes each time.
class TraceWriter {
 public:
  // A watched value, by the name it was asked for.
  using StateValues = std::vector<std::pair<std::string, nlohmann::json>>;

  TraceWriter(std::ostream& out, int fps) : out(out), fps(fps) {}

  // The frame the next lines belong to: the number of frames run so far, or the one running.
  void SetFrame(long frame) { this->frame = frame; }
  long Frame() const { return frame; }

  void Scene(int index);
  void Log(cp::LogLevel level, std::string_view text);
  void Analytics(const cp::AnalyticsRecord& record);
  void Attribution(std::string_view token);
  void AdCall(std::string_view call);
  void AdCallback(std::string_view handler);
  void Click(std::string_view name, bool pressed);
  void Sfx(std::string_view clip, float volume);
  void Music(std::string_view action, std::string_view clip);
  void Vibrate(int milliseconds);
  void PrefsWrite(std::string_view key, cp::StoredValue value);
  void State(const StateValues& values);
  // Kinds a scenario asks for by its "trace" member.
  void Touch(const cp::Touch& touch);
  void Anim(std::string_view object, std::string_view animation, bool loop);
  void Trigger(std::string_view object, std::string_view trigger);
  void TimeScale(float value);
  void AppPause(bool paused);
  void Spawn(std::string_view source, std::string_view name, cp::Vec3 position);
  void Destroy(std::string_view name, cp::Vec3 position);
  // The last line: anything reported after it is dropped.
  void End(const cp::StoredSettings::Entries& prefs);

 private:
  // Starts a line with t, frame and kind; members follow with Member, and Finish ends it.
  void Begin(std::string_view kind);
  void Key(std::string_view key);
  void Member(std::string_view key, std::string_view text);
  void Member(std::string_view key, long number);
  void Flag(std::string_view key, bool value);
  void Number(std::string_view key, double number);
  void Vector(std::string_view key, cp::Vec3 v);
  void Finish();
  // A whole line of two text members.
  void TextsLine(std::string_view kind, std::string_view key1, std::string_view text1, std::string_view key2,
                 std::string_view text2);
  void AppendStored(cp::StoredValue value);

  std::ostream& out;
  int fps;
  long frame = 0;
  bool ended = false;
  std::string line;
};

}  // namespace catpack
