#pragma once
#include <vector>

#include "platform/core/Math.h"
#include "platform/input/Key.h"
#include "platform/input/Touch.h"

namespace cp {

// Touches and keys as the game reads them in a frame, fed by any frontend (SDL events, a script).
//
// Frontends report raw events at any time between frames; BeginFrame, called once in the input step of
// each frame, turns them into the frame's view. Every phase of a touch is seen in some frame: a touch that
// goes down and up between two frames is "began" in one frame and "ended" in the next, because events a
// touch cannot take yet wait for the following frame (in order, per finger).
class Input {
 public:
  // Event feeding. `id` tells fingers apart; positions are reference-screen pixels.
  void TouchDown(int id, Vec2 position);
  void TouchMove(int id, Vec2 position);
  void TouchUp(int id, Vec2 position);
  void TouchCancel(int id);
  void KeyPressed(Key key);

  // The input step: applies the events fed since the last frame.
  void BeginFrame();

  // This frame's touches, oldest first; GetTouch(0) is the first touch.
  int TouchCount() const { return int(touches.size()); }
  const Touch& GetTouch(int index) const { return touches.at(std::size_t(index)); }
  const std::vector<Touch>& Touches() const { return touches; }
  // The key went down in this frame.
  bool KeyDown(Key key) const { return (keysDown & Bit(key)) != 0; }

 private:
  struct Event {
    enum class Kind { Down, Move, Up, Cancel } kind;
    int id;
    Vec2 position;
  };
  // What to do with an event in this frame.
  enum class Outcome { Applied, Dropped, Deferred };

  static unsigned Bit(Key key) { return 1u << unsigned(key); }
  Touch* Find(int id);
  Outcome Apply(const Event& event);

  std::vector<Event> pending;
  std::vector<Event> deferred;  // reused each frame
  std::vector<int> blocked;     // fingers with a deferred event this frame
  std::vector<Touch> touches;
  unsigned keysDown = 0;
  unsigned keysPending = 0;
};

}  // namespace cp
