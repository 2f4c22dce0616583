#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "runner/AutoplayRun.h"
#include "runner/DistanceDistribution.h"

namespace catpack {

// The summary of a batch of autoplay runs: a row per run, a line of totals and the distance distribution.
class AutoplayTable {
 public:
  void Add(unsigned seed, const AutoplayRun::Result& result);
  // The rows, the totals and, without a part check, the distance distribution.
  void Write(std::ostream& out, bool partCheck) const;
  DistanceDistribution Distribution() const;
  // "Bomb x2, fell" from the causes in order of first appearance.
  static std::string Losses(const std::vector<std::string>& causes);

 private:
  struct Row {
    unsigned seed;
    AutoplayRun::Result result;
  };
  std::vector<Row> rows;
};

}  // namespace catpack
