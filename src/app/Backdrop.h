#pragma once
#include <SDL.h>

#include "app/ScrollingStrip.h"
#include "app/VectorRenderer.h"

namespace cp {

// The sky and the city behind the course: a gradient sky with a sun and clouds, then three rows of
// buildings, far to near, each sliding left at its own fraction of the scroll (parallax). Drawn on the
// reference screen below everything else. The buildings come from a fixed hash of their index, so the
// same scroll always shows the same skyline. The still sky is painted once (per size of the target's
// pixels), and each moving row is a ScrollingStrip, so a frame only copies textures.
class Backdrop {
 public:
  static constexpr int kLayer = -100000;

  explicit Backdrop(SDL_Renderer* renderer);
  ~Backdrop();
  Backdrop(const Backdrop&) = delete;
  Backdrop& operator=(const Backdrop&) = delete;

  // `scroll` is how far the world has moved, in world units.
  void Draw(VectorRenderer& draw, float scroll);

 private:
  SDL_Texture* StillSky(float scale);

  SDL_Renderer* renderer;
  SDL_Texture* sky = nullptr;  // the top of the sky, above every building, with the sun
  float skyScale = 0;          // target pixels per reference pixel `sky` holds
  ScrollingStrip clouds, far, mid, near;
};

}  // namespace cp
