/*
 * Passes each scenario action on to a game harness, so that a scenario written against the target
 * interface plays the headless game. Touches, taps and keys take effect in the harness's next
 * frame, which none of these calls runs.
 */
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
  void TouchDown(cp::Vec2 position) override { harness.TouchDown(position); }
  void TouchMove(cp::Vec2 position) override { harness.TouchMove(position); }
  void TouchUp(cp::Vec2 position) override { harness.TouchUp(position); }
  void Tap(cp::Vec2 position) override { harness.Tap(position); }
  // Goes straight to the scripted input, since the harness's own key helper covers only the space
  // key.
  void Press(cp::Key key) override { harness.platform.scriptedInput.Press(key); }
  bool Click(std::string_view objectName) override { return harness.Click(objectName); }

 private:
  // Not owned; it must outlive this target.
  GameHarness& harness;
};

}  // namespace catpack
