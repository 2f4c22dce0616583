#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "runner/DistanceDistribution.h"

namespace catpack::test {
namespace {

#ifdef CATPACK_COMMAND
// Half the hundred seeds of `catpack autoplay --runs 100`, with the same bounds in shares of the runs.
constexpr int kSeeds = 50;
// 200 s of play take a run that keeps its pack past 3,200 m; what it does after that does not change the
// answer, and the cap keeps the test to a minute or two under the sanitizers.
constexpr int kPlaySeconds = 200;

// The table rows of `catpack autoplay` output: the distance of each run, and whether its time was up.
std::vector<DistanceDistribution::Run> Rows(const std::string& output) {
  std::vector<DistanceDistribution::Run> runs;
  std::size_t start = 0;
  while (start < output.size()) {
    const std::size_t end = std::min(output.find('\n', start), output.size());
    const std::string line = output.substr(start, end - start);
    unsigned index = 0, seed = 0;
    float distance = 0;
    if (std::sscanf(line.c_str(), "%u %u %f", &index, &seed, &distance) == 3)
      runs.push_back({distance, line.find("(time up)") == std::string::npos});
    start = end + 1;
  }
  return runs;
}

// The planning bot over 50 seeds, played by one `catpack autoplay` spread over a worker process per core: a
// perfect player goes far (median at least 3,000 m), and no 100 m band of the course ends more than 8 % of
// the runs.
TEST(Balance, APerfectPlayerGoesFarWithNoWallInTheCourse) {
  // CATPACK_TEST_JOBS caps the processes on a machine shared with others.
  const char* jobs = std::getenv("CATPACK_TEST_JOBS");
  const int cores = jobs ? std::atoi(jobs) : int(std::thread::hardware_concurrency());
  const int processes = std::clamp(cores, 1, 16);
  const std::string command = std::string(CATPACK_COMMAND) + " autoplay --runs " + std::to_string(kSeeds) +
                              " --jobs " + std::to_string(processes) + " --max-seconds " +
                              std::to_string(kPlaySeconds) + " 2>/dev/null";
  std::FILE* pipe = ::popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr) << command;
  std::string output;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
  EXPECT_EQ(::pclose(pipe), 0) << command;
  const auto runs = Rows(output);
  ASSERT_EQ(int(runs.size()), kSeeds) << output;
  const auto distribution = DistanceDistribution::Of(runs);
  std::printf("%s\n", distribution.Line().c_str());
  EXPECT_GE(distribution.median, 3000) << distribution.Line();
  EXPECT_LE(distribution.worstBandShare, 0.08f) << distribution.Line();
}
#endif

}  // namespace
}  // namespace catpack::test
