#pragma once
#include "runner/GameHarness.h"
#include "runner/ScenarioTarget.h"

namespace catpack {

// A scenario target on the headless game harness.
class HarnessTarget : public ScenarioTarget {
 public:
  explicit HarnessTarget(GameHarness& harness) : harness(harness) {}

  void SeedSetting(const std::string& key, cp::StoredValue value) override;
  void AddOverride(const std::string& object, const std::string& component, const std::string& field,
                   const nlohmann::json& value) override;
  void TouchDown(int finger, cp::Vec2 position) override { Input().Down(position, 0, finger); }
  void TouchMove(int finger, cp::Vec2 position) override { Input().Move(position, 0, finger); }
  void TouchUp(int finger, cp::Vec2 position) override { Input().Up(position, 0, finger); }
  void TouchCancel(int finger) override { Input().Cancel(0, finger); }
  void Tap(int finger, cp::Vec2 position) override { Input().Tap(position, 0, finger); }
  void Press(cp::Key key) override { Input().Press(key); }
  bool Click(std::string_view objectName) override { return harness.Click(objectName); }

 private:
  cp::ScriptedInput& Input() { return harness.platform.scriptedInput; }

  GameHarness& harness;
};

}  // namespace catpack
