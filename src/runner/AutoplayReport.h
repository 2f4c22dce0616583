#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "runner/AutoplayBatch.h"
#include "runner/DistanceDistribution.h"
#include "runner/SvgBarChart.h"

namespace catpack {

// The pictures of a batch of autoplay runs: the distance distribution, lost cats by cause and by level
// part, and lost cats over distance (how hard the course gets), as SVG files and an index.html that shows
// them with a few numbers.
class AutoplayReport {
 public:
  AutoplayReport(const AutoplayBatch::Options& options, const std::vector<AutoplayRun::Result>& results);

  // Writes index.html, distance.svg, causes.svg, parts.svg and difficulty.svg into `dir` (made if missing)
  // and nothing outside it. False with `error` set when a file cannot be written.
  bool Write(const std::filesystem::path& dir, std::string* error) const;

  SvgBarChart DistanceChart() const;
  SvgBarChart CauseChart() const;
  SvgBarChart PartChart() const;
  SvgBarChart DifficultyChart() const;

 private:
  std::string Html() const;
  float BinWidth() const;
  static SvgBarChart Counted(std::string title, const std::map<std::string, int>& counts);

  AutoplayBatch::Options options;
  std::vector<AutoplayRun::Result> results;
  std::vector<float> sortedDistances;
  DistanceDistribution distribution;  // median and percentiles, as the table's line has them
};

}  // namespace catpack
