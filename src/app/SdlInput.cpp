/*
 * Feeds mouse, finger and key events into the engine's input. Handle sorts each event by type and
 * maps positions to the reference screen; presses and releases then pass through Down and Up,
 * where the release filter gets its say, while moves go straight to the input. A touch id ties a
 * press to its moves and its release, and the finger map and the mouse flag remember which touches
 * are still down.
 */
#include "app/SdlInput.h"

namespace cp {

int SdlInput::FingerId(SDL_FingerID finger, bool make) {
  if (auto found = fingers.find(finger); found != fingers.end()) return found->second;
  if (!make) return -1;
  // Numbers start at 1, since 0 is the mouse, and go up with each new press, so a finger that
  // comes back gets a new id.
  return fingers[finger] = nextFinger++;
}

void SdlInput::Down(int id, Vec2 position) {
  input.TouchDown(id, position);
}

void SdlInput::Up(int id, Vec2 position) {
  if (releaseFilter && releaseFilter(position))
    input.TouchCancel(id);
  else
    input.TouchUp(id, position);
}

bool SdlInput::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return false;
      mouseDown = true;
      Down(0, window.WindowToReference({float(event.button.x), float(event.button.y)}));
      return true;
    case SDL_MOUSEBUTTONUP:
      // A release counts only after a press seen here.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || !mouseDown)
        return false;
      mouseDown = false;
      Up(0, window.WindowToReference({float(event.button.x), float(event.button.y)}));
      return true;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown) return false;
      input.TouchMove(0, window.WindowToReference({float(event.motion.x), float(event.motion.y)}));
      return true;
    case SDL_FINGERDOWN:
      Down(FingerId(event.tfinger.fingerId, true), window.TouchToReference(event.tfinger.x, event.tfinger.y));
      return true;
    case SDL_FINGERMOTION:
      if (int id = FingerId(event.tfinger.fingerId, false); id >= 0)
        input.TouchMove(id, window.TouchToReference(event.tfinger.x, event.tfinger.y));
      return true;
    case SDL_FINGERUP:
      if (int id = FingerId(event.tfinger.fingerId, false); id >= 0) {
        fingers.erase(event.tfinger.fingerId);
        Up(id, window.TouchToReference(event.tfinger.x, event.tfinger.y));
      }
      return true;
    case SDL_KEYDOWN:
      // A held key repeats; only its first press counts.
      if (event.key.repeat) return false;
      if (event.key.keysym.sym == SDLK_SPACE) input.KeyPressed(Key::Space);
      if (event.key.keysym.sym == SDLK_ESCAPE) input.KeyPressed(Key::Escape);
      return true;
    default:
      return false;
  }
}

}  // namespace cp
