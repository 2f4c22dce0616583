/*
 * Plays batches of automatic runs and compares their results value by value. One batch is played
 * serially and again by several workers, another is set against single runs played alone, and a
 * third is made to fail inside a worker. The comparisons rest on runs being repeatable: the same
 * seed and the same starting statics must give the same run.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "runner/AutoplayBatch.h"
#include "runner/AutoplayRun.h"
#include "runner/AutoplayTable.h"
#include "runner/SessionStatics.h"

namespace catpack::test {
namespace {

// Labels each result with the first seed plus its index, so results in the wrong order give a
// different text.
std::string Table(const AutoplayBatch::Options& options, const std::vector<AutoplayRun::Result>& results) {
  AutoplayTable table;
  for (std::size_t i = 0; i < results.size(); ++i) table.Add(options.seed + unsigned(i), results[i]);
  std::ostringstream text;
  table.Write(text, false);
  return text.str();
}

// Short runs of the random bot, from `seed` on.
AutoplayBatch::Options RandomRuns(long runs, unsigned seed) {
  AutoplayBatch::Options options;
  options.runs = runs;
  options.seed = seed;
  options.run.maxSeconds = 25;
  options.run.taps = AutoplayBot::Taps::Random;
  return options;
}

void ExpectSame(const AutoplayRun::Result& a, const AutoplayRun::Result& b) {
  // Exact equality is meant here, also for distances: a tolerance would hide a run that had begun
  // to drift apart.
  EXPECT_EQ(a.distance, b.distance);
  EXPECT_EQ(a.frames, b.frames);
  EXPECT_EQ(a.losses, b.losses);
  // Ends the comparison when the counts differ, since the loop indexes both lists.
  ASSERT_EQ(a.lossPlaces.size(), b.lossPlaces.size());
  for (std::size_t k = 0; k < b.lossPlaces.size(); ++k) {
    EXPECT_EQ(a.lossPlaces[k].part, b.lossPlaces[k].part);
    EXPECT_EQ(a.lossPlaces[k].distance, b.lossPlaces[k].distance);
  }
}

// Worker processes give the very results of one process, in seed order, losses and places included.
TEST(AutoplayBatch, WorkersGiveTheSameResultsInSeedOrder) {
  const SessionStatics statics;
  AutoplayBatch::Options options = RandomRuns(4, 11);
  const auto serial = AutoplayBatch::Play(options, statics, {});
  // Three workers for four runs, so the work cannot be split evenly.
  options.jobs = 3;
  std::vector<long> told;
  const auto spread = AutoplayBatch::Play(options, statics, [&](long done) { told.push_back(done); });
  // Progress reports how many runs are done, not which, so the numbers rise in order even if
  // workers finish out of order.
  EXPECT_EQ(told, (std::vector<long>{1, 2, 3, 4}));
  ASSERT_EQ(spread.size(), serial.size());
  EXPECT_EQ(Table(options, spread), Table(options, serial));
  for (std::size_t i = 0; i < serial.size(); ++i) {
    SCOPED_TRACE(i);
    ExpectSame(spread[i], serial[i]);
  }
}

// The runs of a batch share one content library; each plays exactly as a run with a library of its own.
TEST(AutoplayBatch, RunsSharingContentPlayAsRunsOnTheirOwn) {
  const SessionStatics statics;
  const AutoplayBatch::Options options = RandomRuns(3, 4);
  const auto batch = AutoplayBatch::Play(options, statics, {});
  ASSERT_EQ(batch.size(), 3u);
  for (unsigned i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    // Puts the statics back to their state before any run; otherwise one run's leftovers would
    // carry into the next and the comparison would fail.
    statics.Restore();
    AutoplayRun::Options alone = options.run;
    // The batch numbers its seeds the same way: 4, 5 and 6.
    alone.seed = options.seed + i;
    ExpectSame(AutoplayRun(alone).Play(), batch[i]);
  }
}

TEST(AutoplayBatch, AFailingRunInAWorkerIsReported) {
  const SessionStatics statics;
  AutoplayBatch::Options options;
  options.runs = 2;
  options.jobs = 2;
  // Makes every run fail. With two jobs the error arises in a worker process, so its message has
  // to be carried back and thrown again here.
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
