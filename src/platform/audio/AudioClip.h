#pragma once
#include <string>

namespace cp {

// A sound as content names it. `seconds` is how long one play lasts (0 when unknown: a play that does not
// loop then ends at the frame's animation step).
struct AudioClip {
  std::string name;
  float seconds = 0;
};

}  // namespace cp
