#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/input/Key.h"
#include "platform/storage/StoredSettings.h"

namespace catpack {

// What a scenario does to a running game, whatever frontend runs it (the headless harness, the desktop
// window). Input given here is applied in the next frame's input step.
class ScenarioTarget {
 public:
  virtual ~ScenarioTarget() = default;

  // Before start: a stored setting as if the device had it, and an editor-value override (may throw
  // cp::ContentError for an unknown component or field or a wrong value).
  virtual void SeedSetting(const std::string& key, cp::StoredValue value) = 0;
  virtual void AddOverride(const std::string& object, const std::string& component, const std::string& field,
                           const nlohmann::json& value) = 0;

  // Touches of one finger (0 is the one every earlier scenario used).
  virtual void TouchDown(int finger, cp::Vec2 position) = 0;
  virtual void TouchMove(int finger, cp::Vec2 position) = 0;
  virtual void TouchUp(int finger, cp::Vec2 position) = 0;
  virtual void TouchCancel(int finger) = 0;
  virtual void Tap(int finger, cp::Vec2 position) = 0;
  virtual void Press(cp::Key key) = 0;
  // Presses and releases the button on the object of this name at once; false when it could not be pressed.
  virtual bool Click(std::string_view objectName) = 0;
};

}  // namespace catpack
