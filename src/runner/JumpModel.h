#pragma once
#include <algorithm>
#include <cstddef>
#include <vector>

namespace catpack {

// The frame-by-frame rules a cat's jump follows, and how the course scrolls meanwhile. A touch starts a jump
// on the frame it lands; every frame the finger stays down (up to `maxStarts` frames) renews the upward
// speed. Each renewal reaches the body `delay` frames after it was started (one for the lead, more for the
// followers, which repeat the lead's jump later), and the physics step of the next frame moves the body.
struct JumpModel {
  float launchSpeed = 14;  // units per second upwards
  float gravity = 49;      // units per second squared, downwards
  int maxStarts = 15;      // renewals a held touch gives at most
  float frameSeconds = 1.0f / 60;
  float speed = 10;     // the course's scroll speed now
  float maxSpeed = 10;  // the speed it ramps up to
  float ramp = 0;       // added to the speed each frame while below the ceiling

  // The ceiling also rises with the distance run: above each step's distance it is the step's speed.
  struct Ceiling {
    float above, maxSpeed;
  };
  // Works out the speed of the next `frames` frames from the distance run so far and the distance steps of
  // the ceiling, which a flight may cross.
  void RampAhead(float distance, const std::vector<Ceiling>& ceilings, int frames);

  // The speed in frame `frame` (0 = the next one).
  float SpeedAt(int frame) const {
    if (!speeds.empty()) return speeds[std::size_t(std::clamp(frame, 0, int(speeds.size()) - 1))];
    return SpeedUnplanned(frame);
  }
  // The most SpeedAt may come to, either way.
  float Fastest() const;
  // Frames a routine waiting `seconds` of game time takes to resume (never the same frame).
  int DelayFrames(float seconds) const;

 private:
  // SpeedAt without the speeds worked out ahead: the ramp up to the ceiling.
  float SpeedUnplanned(int frame) const;
  std::vector<float> speeds;  // by frame, when worked out ahead
  float fastest = 0;          // the most of them, either way
};

}  // namespace catpack
