#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace cp {

class AnimatorState;
class Fields;
class RectTransform;

// A small state machine driven by named triggers. Its states are the AnimatorState components of the same
// object. Each animation step the animator takes one set trigger (in the order the states are listed),
// clears it and enters its state, unless it is in that state already; a state that moves then eases the
// object towards its position. The animator advances on game time, or on real time (`updateMode`
// "realTime") so that it runs while the game is frozen. Driven by the UI system while its object is live.
class Animator : public Component {
 public:
  enum class UpdateMode { GameTime, RealTime };

  std::string defaultState;
  UpdateMode updateMode = UpdateMode::GameTime;

  static void Describe(Fields& fields);
  void OnCreate() override;
  void OnActivated() override;
  void OnDeactivated() override;
  void OnDestroyed() override;
  ~Animator() override;

  void SetTrigger(std::string_view trigger);
  void ResetTrigger(std::string_view trigger);
  bool IsTriggerSet(std::string_view trigger) const;

  // The name of the current state ("" before any).
  const std::string& CurrentState() const;
  // A state's motion is still under way.
  bool IsMoving() const;

  // One animation step of `seconds` of the animator's own time.
  void Update(float seconds);

 private:
  void Collect();
  const AnimatorState* FindState(std::string_view name) const;
  bool HasTrigger(std::string_view trigger) const;
  void Enter(const AnimatorState& state, bool instantly);
  Vec2 Place() const;
  void SetPlace(Vec2 place);
  void Leave();

  std::vector<const AnimatorState*> states;
  std::vector<std::string> setTriggers;
  const AnimatorState* current = nullptr;
  RectTransform* rect = nullptr;
  class UiSystem* system = nullptr;
  bool collected = false;
  Vec2 from;
  float elapsed = 0;
};

}  // namespace cp
