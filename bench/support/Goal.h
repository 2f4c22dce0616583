#pragma once
// The budget lines a benchmark program prints after its benchmarks ran, one per goal, so scripts/bench can
// show the state at a glance:
//   goal NAME: measured X UNIT, limit Y UNIT, ratio R, ok      (or "short" when the limit is not met)
// A benchmark records its goal while it runs; the last record of a name wins.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace goal {

enum class Better { Lower, Higher };

struct Record {
  std::string name, unit;
  double measured = 0, limit = 0;
  Better better = Better::Lower;
};

inline std::vector<Record>& Records() {
  static std::vector<Record> records;
  return records;
}

inline void Set(const std::string& name, double measured, double limit, const std::string& unit,
                Better better = Better::Lower) {
  for (Record& record : Records())
    if (record.name == name) {
      record = {name, unit, measured, limit, better};
      return;
    }
  Records().push_back({name, unit, measured, limit, better});
}

inline void Print() {
  for (const Record& r : Records()) {
    const bool ok = r.better == Better::Lower ? r.measured <= r.limit : r.measured >= r.limit;
    // A limit of zero (no allocations) has no ratio to speak of: 0 when met, infinite when not.
    const double ratio = r.limit != 0 ? r.measured / r.limit : (r.measured == 0 ? 0 : INFINITY);
    std::printf("goal %s: measured %.4g %s, limit %.4g %s, ratio %.3g, %s\n", r.name.c_str(), r.measured,
                r.unit.c_str(), r.limit, r.unit.c_str(), ratio, ok ? "ok" : "short");
  }
  std::fflush(stdout);
}

}  // namespace goal

// BENCHMARK_MAIN, then the goal lines.
#define CATPACK_BENCH_MAIN()                                          \
  int main(int argc, char** argv) {                                   \
    benchmark::Initialize(&argc, argv);                               \
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1; \
    benchmark::RunSpecifiedBenchmarks();                              \
    benchmark::Shutdown();                                            \
    goal::Print();                                                    \
    return 0;                                                         \
  }
