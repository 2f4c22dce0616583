#pragma once
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"

namespace cp {

// Headless input: touches and keys given in advance, each applied in the input step of the first frame
// whose real time has reached its `atSeconds` (0: the next frame). Events due in the same frame are
// applied in the order they were given. Touches are played by finger kFinger unless another is named.
//
// Takes the input step itself (feeds Input, then Input::BeginFrame): add it instead of InputSystem, and
// before the UI system.
class ScriptedInput : public EngineSystem {
 public:
  static constexpr int kFinger = 0;

  explicit ScriptedInput(Input& input) : input(input) {}

  void Down(Vec2 position, double atSeconds = 0, int finger = kFinger);
  void Move(Vec2 position, double atSeconds = 0, int finger = kFinger);
  void Up(Vec2 position, double atSeconds = 0, int finger = kFinger);
  // The system took the touch away (a call, a gesture): it ends without a release.
  void Cancel(double atSeconds = 0, int finger = kFinger);
  // Down, and up one frame later (Input keeps the up for the frame after the one the touch began in).
  void Tap(Vec2 position = Screen::Centre(), double atSeconds = 0, int finger = kFinger);
  void Press(Key key, double atSeconds = 0);

  // Nothing is left to apply.
  bool Idle() const { return events.empty(); }

  void OnInput(World& world) override;

 private:
  struct Event {
    enum class Kind { Down, Move, Up, Cancel, Key } kind;
    double at;
    Vec2 position;
    cp::Key key = cp::Key::Space;
    int finger = kFinger;
  };
  void Feed(const Event& event);

  Input& input;
  std::vector<Event> events;  // in the order given
};

}  // namespace cp
