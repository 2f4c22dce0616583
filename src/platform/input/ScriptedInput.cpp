#include "platform/input/ScriptedInput.h"

#include "platform/core/World.h"

namespace cp {
void ScriptedInput::Down(Vec2 position, double atSeconds, int finger) {
  events.push_back({Event::Kind::Down, atSeconds, position, Key::Space, finger});
}

void ScriptedInput::Move(Vec2 position, double atSeconds, int finger) {
  events.push_back({Event::Kind::Move, atSeconds, position, Key::Space, finger});
}

void ScriptedInput::Up(Vec2 position, double atSeconds, int finger) {
  events.push_back({Event::Kind::Up, atSeconds, position, Key::Space, finger});
}

void ScriptedInput::Cancel(double atSeconds, int finger) {
  events.push_back({Event::Kind::Cancel, atSeconds, {}, Key::Space, finger});
}

void ScriptedInput::Tap(Vec2 position, double atSeconds, int finger) {
  Down(position, atSeconds, finger);
  Up(position, atSeconds, finger);
}

void ScriptedInput::Press(Key key, double atSeconds) {
  events.push_back({Event::Kind::Key, atSeconds, {}, key});
}

void ScriptedInput::Feed(const Event& event) {
  switch (event.kind) {
    case Event::Kind::Down:
      input.TouchDown(event.finger, event.position);
      break;
    case Event::Kind::Move:
      input.TouchMove(event.finger, event.position);
      break;
    case Event::Kind::Up:
      input.TouchUp(event.finger, event.position);
      break;
    case Event::Kind::Cancel:
      input.TouchCancel(event.finger);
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
    if (event.at > now)
      events[kept++] = event;
    else
      Feed(event);
  }
  events.resize(kept);
  input.BeginFrame();
}

}  // namespace cp
