#pragma once
#include <string>
#include <vector>

namespace catpack {

// How far a batch of runs got: the median and percentiles of the distances, and the 100 m band in which the
// most runs ended (a wall in the course shows as one band holding many of them).
struct DistanceDistribution {
  static constexpr float kBand = 100;

  int runs = 0;
  float median = 0;
  float p10 = 0, p25 = 0, p75 = 0, p90 = 0;
  float worstBandFrom = 0;   // start of the band where the most runs ended
  float worstBandShare = 0;  // the share of the runs that ended in it, 0 to 1

  static DistanceDistribution Of(std::vector<float> distances);
  // "distance: median 778 m, p10 ... p90 ...; most runs end at 500-600 m (22 % of 100 runs)"
  std::string Line() const;
};

}  // namespace catpack
