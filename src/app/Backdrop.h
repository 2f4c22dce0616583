#pragma once
#include "app/VectorRenderer.h"

namespace cp {

// The sky and the city behind the course: a gradient sky with a sun and clouds, then three rows of
// buildings, far to near, each sliding left at its own fraction of the scroll (parallax). Drawn on the
// reference screen below everything else. The buildings come from a fixed hash of their index, so the
// same scroll always shows the same skyline.
class Backdrop {
 public:
  static constexpr int kLayer = -100000;

  // `scroll` is how far the world has moved, in world units.
  static void Draw(VectorRenderer& draw, float scroll);
};

}  // namespace cp
