#pragma once
#include <SDL.h>

#include "app/AdOverlay.h"
#include "app/Backdrop.h"
#include "app/PackFeedback.h"
#include "app/TextRenderer.h"
#include "app/UiView.h"
#include "app/VectorRenderer.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/core/World.h"

namespace catpack {

// One frame of the game on the canvas, bottom to top: the sky and the parallax city (unless the scene
// covers it), the scene objects through the scene's camera, the UI canvases, the pack's feedback marks,
// and the ad overlay.
class GameView {
 public:
  explicit GameView(SDL_Renderer* renderer)
      : renderer(renderer), backdrop(renderer), text(renderer), ui(draw, text) {}

  // `realSeconds` is what the last frame covered on the session's clock; `fit` maps reference pixels into
  // the target's (cp::Window::FrameFit).
  void Draw(cp::World& world, cp::AnimationSystem& animation, cp::AdOverlay& overlay, double realSeconds,
            const cp::Affine2& fit = {});

 private:
  // World units a second the city behind moves: the run's speed in a run, a slow drift elsewhere.
  static float ScrollSpeed(const cp::World& world);

  SDL_Renderer* renderer;
  cp::Backdrop backdrop;
  cp::VectorRenderer draw;
  cp::TextRenderer text;
  cp::UiView ui;
  PackFeedback feedback;
  float scroll = 0;
  float time = 0;
};

}  // namespace catpack
