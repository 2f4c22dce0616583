#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "runner/AutoplayRun.h"

namespace catpack {

// The summary of a batch of autoplay runs: a row per run and a line of totals.
class AutoplayTable {
 public:
  void Add(unsigned seed, const AutoplayRun::Result& result);
  void Write(std::ostream& out, bool partCheck) const;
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
