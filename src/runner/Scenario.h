#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/input/Key.h"
#include "platform/storage/StoredSettings.h"

namespace catpack {

// One scripted input of a scenario, applied at `at` seconds of real time since start.
struct ScenarioStep {
  enum class Kind { Click, TouchDown, TouchMove, TouchUp, TouchCancel, Tap, Key };
  double at = 0;
  Kind kind = Kind::Tap;
  std::string click;  // Click: the button's object name
  cp::Vec2 position;  // touches: reference-screen pixels, y down
  int finger = 0;     // touches: which finger
  cp::Key key = cp::Key::Space;
  std::string member;  // "steps[3]", for messages
};

// An editor-value override: applied whenever an object of that name is built with that component.
struct ScenarioSet {
  std::string object;
  std::string component;
  std::string field;
  nlohmann::json value;
  std::string member;  // "set[0]"
};

// Where in a frame a watch is read: after the physics steps, after the frame callbacks, or at the frame's
// end.
enum class WatchPoint { Physics, Callbacks, End };

// The objects a watch reads: by the name of the first path segment, then down the rest of the path
// ("LevelPart_Easy_1/EndPosition"). Without a selector the first active object of that name; "[n]" the n-th
// and "[*]" every live object of that name (active or not), in creation order.
struct WatchTarget {
  enum class Pick { FirstActive, Index, Every };
  std::string name;
  Pick pick = Pick::FirstActive;
  std::size_t index = 0;
  std::string below;  // the path below the named object; empty: the object itself
};

// A watched value, one of:
//   "Target:Component.field"  a field of a component on the target (editor values and inspected state)
//   "Target.property"         the target's world position, rotation, scale, or whether it is active
//   "Component::field"        a static field
//   "World.timeScale", "Audio.paused"   engine values
// with an optional "@physics", "@callbacks" or "@end" (the default) saying where in the frame it is read.
struct ScenarioWatch {
  enum class Kind { Field, Property, Static, Engine };
  std::string text;  // as written, the name it is traced under
  Kind kind = Kind::Field;
  WatchTarget target;     // Field, Property
  std::string component;  // Field, Static; Engine: "World" or "Audio"
  std::string field;      // Field, Static, Engine; Property: the property's name
  WatchPoint point = WatchPoint::End;
  std::string member;  // "watch[1]"
};

// Trace kinds a scenario may ask for beyond the default ones (member "trace").
enum class TraceKind { Touch, Anim, Trigger, TimeScale, AppPause, Spawn, Destroy };

// A headless run: stored settings, service behaviour, overrides, scripted input, how long to run and what to
// watch. Parse checks the shape and types of every member; ScenarioCheck checks the names against the
// content.
struct Scenario {
  unsigned seed = 0;
  int fps = 60;
  int startScene = 0;  // 0: app start; 1: straight into a run after the home scene's survivors are created
  std::string locale = "zh";  // the language of the texts the player sees
  cp::StoredSettings::Entries prefs;
  cp::HeadlessOptions services;
  std::vector<ScenarioSet> overrides;
  std::vector<ScenarioStep> steps;  // in the order given
  double until = 0;
  std::vector<ScenarioWatch> watch;
  std::optional<double> every;  // seconds between state lines
  bool everyFrame = false;      // "every": "frame"
  std::vector<TraceKind> trace;
  bool Traces(TraceKind kind) const;
  std::string source;  // the file name, for messages

  // Throws ScenarioError naming `sourceName` and the member.
  static Scenario Parse(const nlohmann::json& document, const std::string& sourceName);
  static Scenario ParseText(std::string_view text, const std::string& sourceName);
  static Scenario Load(const std::filesystem::path& file);

  // Frames of 1/fps s: the whole run, and the frame before which a step at `at` seconds applies.
  long TotalFrames() const;
  long FrameOf(double at) const;
  // With `every`: the frame count after which the n-th state line (n from 1) is due. A period within
  // half a percent of a whole number of frames counts as exactly that many, so a rounded 1/60 s (0.0167)
  // means every frame at 60 fps.
  long StateFrame(long n) const;
  // The first state line due after the frame count `framesRun`.
  long NextStateAfter(long framesRun) const;

 private:
  double StatePeriod() const;  // in frames
};

}  // namespace catpack
