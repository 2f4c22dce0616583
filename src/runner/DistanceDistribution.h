#pragma once
#include <string>
#include <vector>

namespace catpack {

// How far a batch of runs got: the median and percentiles of the distances, and the 100 m band in which the
// most runs ended (a wall in the course shows as one band holding many of them). Runs still going when their
// time was up count in the percentiles but ended in no band.
struct DistanceDistribution {
  static constexpr float kBand = 100;

  struct Run {
    float distance = 0;
    bool ended = true;
  };

  int runs = 0;
  float median = 0;
  float p10 = 0, p25 = 0, p75 = 0, p90 = 0;
  float worstBandFrom = 0;   // start of the band where the most runs ended
  float worstBandShare = 0;  // the share of all runs that ended in it, 0 to 1
  int unfinished = 0;        // runs still going when the time was up

  static DistanceDistribution Of(const std::vector<Run>& runs);
  // "distance: median 778 m, p10 ... p90 ...; most runs end at 500-600 m (22 % of 100 runs)"
  std::string Line() const;
};

}  // namespace catpack
