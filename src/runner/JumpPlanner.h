#pragma once
#include <vector>

#include "runner/CourseView.h"
#include "runner/JumpModel.h"

namespace catpack {

// Flies a cat's jump ahead of time over the course as it stands this frame (the course scrolls, the cat
// stays: in the course's frame the cat moves right at the scroll speed) and tells whether it lands safely:
// no hazard touched, no wall hit, feet back on the ground.
class JumpPlanner {
 public:
  // The cat's box relative to its feet: on the ground, and in the air (legs tucked in).
  struct Body {
    float left = 0, right = 0;                 // world x of the box now
    float feet = 0;                            // world y of the feet now
    float feetX = 0;                           // world x of the ground check now
    float feetRadius = 0.2f;                   // its reach
    float groundBottom = 0, groundTop = 2.5f;  // box bottom and top above the feet, running
    float airBottom = 0, airTop = 2.5f;        // the same in the air
  };

  JumpPlanner(const CourseView& view, const JumpModel& model, float step)
      : view(view), model(model), step(step) {}

  // Whether a jump that starts after `delay` seconds, held for `hold` seconds, lands safely.
  bool Safe(const Body& body, float delay, float hold) const;
  // Whether running on for `seconds` without a jump stays safe.
  bool RunSafe(const Body& body, float seconds) const;

 private:
  // Whether a hazard, where it will be `seconds` from now, overlaps the box.
  bool Touches(const WorldBox& box, float seconds) const;
  // Whether solid ground reaching right of `behind` stands in the box's way.
  bool HitsWall(const WorldBox& box, float behind) const;
  // Ground under the feet at x + shift whose top lies between the feet's last height and their height now.
  bool Supported(const Body& body, float shift, float lastFeet, float feet) const;

  const CourseView& view;
  const JumpModel& model;
  float step;
};

}  // namespace catpack
