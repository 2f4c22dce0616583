#pragma once
#include <SDL.h>

#include <memory>

#include "app/AdOverlay.h"
#include "app/GameView.h"
#include "app/LiveSession.h"
#include "app/SdlInput.h"
#include "app/Window.h"

namespace catpack {

// The game in the page: the desktop's live session, window, view, ad overlay and input over SDL's
// emscripten port, with the assets of the preloaded package (/assets). The browser calls Frame once per
// animation frame.
class BrowserGame {
 public:
  explicit BrowserGame(const std::filesystem::path& dataDir);

  // One animation frame; `realSeconds` is the time since the last one.
  void Frame(double realSeconds);
  // The C++ cost of the last frame in milliseconds: all of it (events, game frame, drawing), and the game
  // frame alone.
  double LastFrameMs() const { return lastFrameMs; }
  double LastStepMs() const { return lastStepMs; }
  long Frames() const { return frames; }
  cp::World& World() { return session.World(); }

 private:
  void PumpEvents();

  cp::Window window;
  LiveSession session;
  GameView view;
  cp::AdOverlay overlay;
  cp::SdlInput input;
  long frames = 0;
  double lastFrameMs = 0;
  double lastStepMs = 0;
};

}  // namespace catpack
