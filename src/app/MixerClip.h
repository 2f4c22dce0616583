#pragma once
#include <string>
#include <vector>

namespace cp {

// A sound held in memory: mono float samples in -1..1 at the mixer's sample rate.
struct MixerClip {
  std::string name;
  std::vector<float> samples;
};

}  // namespace cp
