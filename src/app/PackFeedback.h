#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "app/TextRenderer.h"
#include "app/VectorRenderer.h"
#include "platform/core/World.h"

namespace catpack {

// What the player sees and hears of the pack beyond the counters: a short-lived "+1" or "-1" that rises
// from the pack-size counter when cats join or are lost, a red flash at the screen's edges for a lost cat,
// and a jump sound when the lead cat takes off (through the effects source, so the sound switch holds).
// Only watches the world: nothing here changes the game.
class PackFeedback {
 public:
  static constexpr int kLayer = 1500000;  // above the interface's canvases, below the ad overlay

  void Update(const cp::World& world, float realSeconds);
  void Draw(cp::VectorRenderer& draw, cp::TextRenderer& text) const;

 private:
  struct Mark {
    std::string text;
    bool gain;
    float age = 0;
  };

  const cp::Object* pack = nullptr;  // the run's PlayerManager object this watches
  std::size_t size = 0;
  bool leadJumping = false;
  std::vector<Mark> marks;
  float flash = 0;  // seconds of the loss flash left
};

}  // namespace catpack
