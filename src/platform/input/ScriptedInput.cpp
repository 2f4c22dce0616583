/*
 * Queues touches and keys with their due times and, in the input step, feeds Input those now due.
 * The rest wait for later frames.
 */
#include "platform/input/ScriptedInput.h"

#include "platform/core/World.h"

namespace cp {
void ScriptedInput::Down(Vec2 position, double atSeconds) {
  events.push_back({Event::Kind::Down, atSeconds, position});
}

void ScriptedInput::Move(Vec2 position, double atSeconds) {
  events.push_back({Event::Kind::Move, atSeconds, position});
}

void ScriptedInput::Up(Vec2 position, double atSeconds) {
  events.push_back({Event::Kind::Up, atSeconds, position});
}

void ScriptedInput::Tap(Vec2 position, double atSeconds) {
  Down(position, atSeconds);
  // Both events fall due together; Input defers the up, so the touch is first seen as began.
  Up(position, atSeconds);
}

void ScriptedInput::Press(Key key, double atSeconds) {
  events.push_back({Event::Kind::Key, atSeconds, {}, key});
}

void ScriptedInput::Feed(const Event& event) {
  switch (event.kind) {
    case Event::Kind::Down:
      input.TouchDown(kFinger, event.position);
      break;
    case Event::Kind::Move:
      input.TouchMove(kFinger, event.position);
      break;
    case Event::Kind::Up:
      input.TouchUp(kFinger, event.position);
      break;
    case Event::Kind::Key:
      input.KeyPressed(event.key);
      break;
  }
}

void ScriptedInput::OnInput(World& world) {
  const double now = world.clock.realTime + Clock::kTolerance;
  std::size_t kept = 0;
  for (const Event& event : events) {
    // Compacts in place, keeping order: at real time 1, events due at 0, 5 and 0 leave the middle
    // one in slot 0.
    if (event.at > now)
      events[kept++] = event;
    else
      Feed(event);
  }
  events.resize(kept);
  // Must follow the feeding, or events due now would show a frame late.
  input.BeginFrame();
}

}  // namespace cp
