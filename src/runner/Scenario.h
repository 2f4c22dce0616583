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
  enum class Kind { Click, TouchDown, TouchMove, TouchUp, Tap, Key };
  double at = 0;
  Kind kind = Kind::Tap;
  std::string click;  // Click: the button's object name
  cp::Vec2 position;  // touches: reference-screen pixels, y down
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

// A watched value: "Object:Component.field" on a live object, or "Component::staticField".
struct ScenarioWatch {
  std::string text;    // as written, the name it is traced under
  std::string object;  // empty for a static
  std::string component;
  std::string field;
  std::string member;  // "watch[1]"
};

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
  std::optional<double> every;
  std::string source;  // the file name, for messages

  // Throws ScenarioError naming `sourceName` and the member.
  static Scenario Parse(const nlohmann::json& document, const std::string& sourceName);
  static Scenario ParseText(std::string_view text, const std::string& sourceName);
  static Scenario Load(const std::filesystem::path& file);

  // Frames of 1/fps s: the whole run, and the frame before which a step at `at` seconds applies.
  long TotalFrames() const;
  long FrameOf(double at) const;
};

}  // namespace catpack
