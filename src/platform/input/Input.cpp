#include "platform/input/Input.h"

#include <algorithm>
#include <utility>

namespace cp {
namespace {

bool Finished(TouchPhase phase) {
  return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
}

}  // namespace

void Input::TouchDown(int id, Vec2 position) {
  pending.push_back({Event::Kind::Down, id, position});
}

void Input::TouchMove(int id, Vec2 position) {
  pending.push_back({Event::Kind::Move, id, position});
}

void Input::TouchUp(int id, Vec2 position) {
  pending.push_back({Event::Kind::Up, id, position});
}

void Input::TouchCancel(int id) {
  pending.push_back({Event::Kind::Cancel, id, {}});
}

void Input::KeyPressed(Key key) {
  keysPending |= Bit(key);
}

Touch* Input::Find(int id) {
  for (auto& touch : touches)
    if (touch.id == id) return &touch;
  return nullptr;
}

void Input::BeginFrame() {
  // 1. Touches reported as ended or cancelled last frame are gone; the others hold still unless moved.
  std::erase_if(touches, [](const Touch& touch) { return Finished(touch.phase); });
  for (auto& touch : touches) touch.phase = TouchPhase::Stationary;

  // 2. Apply the events in order. Once a finger has an event that must wait, its later events wait too.
  deferred.clear();
  blocked.clear();
  for (const Event& event : pending) {
    const bool isBlocked = std::find(blocked.begin(), blocked.end(), event.id) != blocked.end();
    if (isBlocked || Apply(event) == Outcome::Deferred) {
      deferred.push_back(event);
      if (!isBlocked) blocked.push_back(event.id);
    }
  }
  std::swap(pending, deferred);

  // 3. Keys pressed since the last frame are down in this one.
  keysDown = std::exchange(keysPending, 0u);
}

Input::Outcome Input::Apply(const Event& event) {
  Touch* touch = Find(event.id);
  switch (event.kind) {
    case Event::Kind::Down:
      if (!touch) {
        touches.push_back({event.id, event.position, TouchPhase::Began});
        return Outcome::Applied;
      }
      // The same finger lifted this frame: it goes down again next frame. A second down of a held finger
      // carries nothing new.
      return Finished(touch->phase) ? Outcome::Deferred : Outcome::Dropped;
    case Event::Kind::Move:
      if (!touch || Finished(touch->phase)) return Outcome::Dropped;
      if (touch->phase != TouchPhase::Began && !(touch->position == event.position))
        touch->phase = TouchPhase::Moved;
      touch->position = event.position;
      return Outcome::Applied;
    case Event::Kind::Up:
    case Event::Kind::Cancel:
      if (!touch || Finished(touch->phase)) return Outcome::Dropped;
      // A touch that began this frame must be seen as began first: it ends next frame.
      if (touch->phase == TouchPhase::Began) return Outcome::Deferred;
      touch->phase = event.kind == Event::Kind::Up ? TouchPhase::Ended : TouchPhase::Cancelled;
      if (event.kind == Event::Kind::Up) touch->position = event.position;
      return Outcome::Applied;
  }
  return Outcome::Dropped;
}

}  // namespace cp
