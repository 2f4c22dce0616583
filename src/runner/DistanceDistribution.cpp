/*
 * Condenses a batch of runs into percentiles and the distance band where runs most often ended,
 * then puts them into one line of text. Of sorts all distances for the percentiles but counts only
 * ended runs per band. Line uses the unfinished count to decide whether there is a band to tell
 * of.
 */
#include "runner/DistanceDistribution.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace catpack {
namespace {

// The value below which `share` of the sorted values lie, between the two nearest ranks.
float Percentile(const std::vector<float>& sorted, float share) {
  // Ten values and a share of 0.25 give rank 2.25, a quarter of the way from the third value to
  // the fourth. The list must not be empty, or size() - 1 wraps round.
  const float rank = share * float(sorted.size() - 1);
  const auto below = std::size_t(std::floor(rank));
  // Keeps a single value, or a share of 1, from reading past the end.
  const auto above = std::min(below + 1, sorted.size() - 1);
  return sorted[below] + (sorted[above] - sorted[below]) * (rank - float(below));
}

}  // namespace

DistanceDistribution DistanceDistribution::Of(const std::vector<Run>& runs) {
  DistanceDistribution d;
  d.runs = int(runs.size());
  if (runs.empty()) return d;
  std::vector<float> distances;
  std::map<int, int> ends;
  for (const Run& run : runs) {
    distances.push_back(run.distance);
    // A band includes its start: 500 m and 599 m both fall in band 5.
    if (run.ended)
      ++ends[int(std::floor(run.distance / kBand))];
    else
      ++d.unfinished;
  }
  std::sort(distances.begin(), distances.end());
  d.median = Percentile(distances, 0.5f);
  d.p10 = Percentile(distances, 0.1f);
  d.p25 = Percentile(distances, 0.25f);
  d.p75 = Percentile(distances, 0.75f);
  d.p90 = Percentile(distances, 0.9f);
  if (ends.empty()) return d;
  // The map is ordered by band and max_element returns the first of equals, so a tie goes to the
  // band nearest the start.
  const auto worst =
      std::max_element(ends.begin(), ends.end(), [](auto& a, auto& b) { return a.second < b.second; });
  d.worstBandFrom = float(worst->first) * kBand;
  d.worstBandShare = float(worst->second) / float(d.runs);
  return d;
}

std::string DistanceDistribution::Line() const {
  char line[256];
  std::snprintf(line, sizeof line, "distance: median %.0f m, p10 %.0f m, p25 %.0f m, p75 %.0f m, p90 %.0f m",
                median, p10, p25, p75, p90);
  std::string text = line;
  // False when no run ended, and also for an empty batch, where the band fields hold only their
  // defaults.
  if (unfinished < runs) {
    std::snprintf(line, sizeof line, "; most runs end at %.0f-%.0f m (%.0f %% of %d runs)", worstBandFrom,
                  worstBandFrom + kBand, worstBandShare * 100, runs);
    text += line;
  }
  if (unfinished > 0) text += "; " + std::to_string(unfinished) + " still going when the time was up";
  return text;
}

}  // namespace catpack
