#include <gtest/gtest.h>

#include <sstream>

#include "runner/AutoplayBatch.h"
#include "runner/AutoplayTable.h"
#include "runner/SessionStatics.h"

namespace catpack::test {
namespace {

std::string Table(const AutoplayBatch::Options& options, const std::vector<AutoplayRun::Result>& results) {
  AutoplayTable table;
  for (std::size_t i = 0; i < results.size(); ++i) table.Add(options.seed + unsigned(i), results[i]);
  std::ostringstream text;
  table.Write(text, false);
  return text.str();
}

// Worker processes give the very results of one process, in seed order, losses and places included.
TEST(AutoplayBatch, WorkersGiveTheSameResultsInSeedOrder) {
  const SessionStatics statics;
  AutoplayBatch::Options options;
  options.runs = 4;
  options.seed = 11;
  options.run.maxSeconds = 25;
  options.run.taps = AutoplayBot::Taps::Random;
  const auto serial = AutoplayBatch::Play(options, statics, {});
  options.jobs = 3;
  std::vector<long> told;
  const auto spread = AutoplayBatch::Play(options, statics, [&](long done) { told.push_back(done); });
  EXPECT_EQ(told, (std::vector<long>{1, 2, 3, 4}));
  ASSERT_EQ(spread.size(), serial.size());
  EXPECT_EQ(Table(options, spread), Table(options, serial));
  for (std::size_t i = 0; i < serial.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(spread[i].distance, serial[i].distance);
    EXPECT_EQ(spread[i].frames, serial[i].frames);
    EXPECT_EQ(spread[i].losses, serial[i].losses);
    ASSERT_EQ(spread[i].lossPlaces.size(), serial[i].lossPlaces.size());
    for (std::size_t k = 0; k < serial[i].lossPlaces.size(); ++k) {
      EXPECT_EQ(spread[i].lossPlaces[k].part, serial[i].lossPlaces[k].part);
      EXPECT_EQ(spread[i].lossPlaces[k].distance, serial[i].lossPlaces[k].distance);
    }
  }
}

TEST(AutoplayBatch, AFailingRunInAWorkerIsReported) {
  const SessionStatics statics;
  AutoplayBatch::Options options;
  options.runs = 2;
  options.jobs = 2;
  options.run.part = "NoSuchTemplate";
  try {
    AutoplayBatch::Play(options, statics, {});
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("NoSuchTemplate"), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace catpack::test
