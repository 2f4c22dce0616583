#include <gtest/gtest.h>

#include <vector>

#include "runner/DistanceDistribution.h"

namespace catpack::test {
namespace {

TEST(DistanceDistribution, MedianPercentilesAndTheBandWhereMostRunsEnd) {
  // Ten runs, four of them ending between 500 and 600 m.
  const auto d =
      DistanceDistribution::Of({{120}, {510}, {3000}, {590}, {555}, {520}, {900}, {1500}, {2500}, {4000}});
  EXPECT_EQ(d.runs, 10);
  // Sorted: 120 510 520 555 590 | 900 1500 2500 3000 4000. The median lies halfway between the middle two;
  // p10 nine tenths of the way from the first to the second, p90 a tenth from the ninth to the tenth.
  EXPECT_FLOAT_EQ(d.median, 745);
  EXPECT_FLOAT_EQ(d.p10, 471);
  EXPECT_FLOAT_EQ(d.p90, 3100);
  EXPECT_FLOAT_EQ(d.worstBandFrom, 500);
  EXPECT_FLOAT_EQ(d.worstBandShare, 0.4f);
  EXPECT_EQ(
      d.Line(),
      "distance: median 745 m, p10 471 m, p25 529 m, p75 2250 m, p90 3100 m; most runs end at 500-600 m "
      "(40 % of 10 runs)");
}

// Runs still going when the time was up all stop near the same distance; that is no wall.
TEST(DistanceDistribution, RunsCutShortByTheTimeEndInNoBand) {
  const auto d = DistanceDistribution::Of({{9010, false}, {9020, false}, {9030, false}, {450}});
  EXPECT_FLOAT_EQ(d.worstBandFrom, 400);
  EXPECT_FLOAT_EQ(d.worstBandShare, 0.25f);
  EXPECT_EQ(d.unfinished, 3);
  EXPECT_FLOAT_EQ(d.median, 9015);
  EXPECT_NE(d.Line().find("; 3 still going when the time was up"), std::string::npos) << d.Line();
}

TEST(DistanceDistribution, OneRunAndNone) {
  const auto one = DistanceDistribution::Of({{777}});
  EXPECT_FLOAT_EQ(one.median, 777);
  EXPECT_FLOAT_EQ(one.p10, 777);
  EXPECT_FLOAT_EQ(one.worstBandFrom, 700);
  EXPECT_FLOAT_EQ(one.worstBandShare, 1);
  EXPECT_EQ(DistanceDistribution::Of({}).runs, 0);
  EXPECT_EQ(DistanceDistribution::Of({{9000, false}}).Line(),
            "distance: median 9000 m, p10 9000 m, p25 9000 m, p75 9000 m, p90 9000 m; 1 still going when the "
            "time was up");
}

}  // namespace
}  // namespace catpack::test
