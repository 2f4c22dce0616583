#pragma once
#include <string>

#include "runner/Scenario.h"

namespace catpack {

// The text form of a watch (see ScenarioWatch): "Target:Component.field", "Target.property",
// "Component::field", "World.timeScale" or "Audio.paused", each with an optional "@physics", "@callbacks" or
// "@end". Parse throws ScenarioError naming the member.
class WatchText {
 public:
  static ScenarioWatch Parse(const std::string& text, const std::string& source, const std::string& member);
};

}  // namespace catpack
