#pragma once
#include <SDL.h>

#include <functional>
#include <map>

#include "app/Window.h"
#include "platform/input/Input.h"

namespace cp {

// Turns SDL events into the engine's touches and keys, in reference-screen pixels: the left mouse button
// is touch 0 (moves count while it is held), each finger on a touch screen a touch of its own, and the
// space and escape keys are keys. Mouse events SDL makes up from touches are skipped, so a finger is not
// counted twice. A filter may take a released touch first (an ad overlay); the touch is then cancelled
// for the game.
class SdlInput {
 public:
  using ReleaseFilter = std::function<bool(Vec2 position)>;

  SdlInput(const Window& window, Input& input) : window(window), input(input) {}

  void SetReleaseFilter(ReleaseFilter filter) { releaseFilter = std::move(filter); }
  // Returns true when the event was input.
  bool Handle(const SDL_Event& event);

 private:
  void Down(int id, Vec2 position);
  void Up(int id, Vec2 position);
  int FingerId(SDL_FingerID finger, bool make);

  const Window& window;
  Input& input;
  ReleaseFilter releaseFilter;
  bool mouseDown = false;
  std::map<SDL_FingerID, int> fingers;
  int nextFinger = 1;
};

}  // namespace cp
