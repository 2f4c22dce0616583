/*
 * Checks the report made from a fixed set of four autoplay runs: the bars of its four charts, then
 * the page and pictures it writes to disk. The chart tests flatten each chart into label and value
 * pairs and compare them with counts worked out by hand. The last test writes into a temporary
 * folder of its own, reads the files back, and then tries a folder that cannot be made.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <set>

#include "platform/core/FileText.h"
#include "runner/AutoplayReport.h"

namespace catpack::test {
namespace {

namespace fs = std::filesystem;
using Result = AutoplayRun::Result;

// The two lists run in parallel: entry i of both describes the same loss, so they must be filled
// together.
Result Run(float distance, std::vector<std::pair<std::string, AutoplayRun::LossPlace>> losses) {
  Result result;
  result.distance = distance;
  for (auto& [cause, place] : losses) {
    result.losses.push_back(cause);
    result.lossPlaces.push_back(place);
  }
  return result;
}

// Keeps the chart's own order, so comparing the result checks the sorting as well as the values.
std::vector<std::pair<std::string, double>> BarsOf(const SvgBarChart& chart) {
  std::vector<std::pair<std::string, double>> bars;
  for (const auto& bar : chart.Bars()) bars.emplace_back(bar.label, bar.value);
  return bars;
}

// Four runs: one to 950 that lost two cats in a part whose name needs escaping.
const std::vector<Result> kRuns = {
    Run(120, {{"Bomb", {"LevelPart_Easy_1", 40}}, {"fell", {"LevelPart_Easy_2", 110}}}),
    Run(310, {{"Bomb", {"LevelPart_Easy_1", 60}}, {"Drone", {"", 300}}}),
    Run(330, {{"fell", {"LevelPart_Easy_2", 320}}}),
    Run(950, {{"Bomb", {"Part<&>\"x\"", 700}}, {"Bomb", {"Part<&>\"x\"", 940}}}),
};

TEST(AutoplayReport, CountsLossesByCauseAndPartMostFirst) {
  const AutoplayReport report({}, kRuns);
  using Bars = std::vector<std::pair<std::string, double>>;
  // Bomb took one cat in each of the first two runs and two in the last, hence 4.
  EXPECT_EQ(BarsOf(report.CauseChart()), (Bars{{"Bomb", 4}, {"fell", 2}, {"Drone", 1}}));
  // The Drone loss has an empty part name and is still counted, under a label of its own.
  EXPECT_EQ(
      BarsOf(report.PartChart()),
      (Bars{{"LevelPart_Easy_1", 2}, {"LevelPart_Easy_2", 2}, {"Part<&>\"x\"", 2}, {"(no level part)", 1}}));
}

TEST(AutoplayReport, BinsDistancesAndLossesPerRunThatGotThatFar) {
  const AutoplayReport report({}, kRuns);
  // 950 over 12 stretches: 100 units each.
  const auto distance = BarsOf(report.DistanceChart());
  // 950 / 12 is about 79, taken up to a round 100, so ten stretches cover 0 to 1000.
  ASSERT_EQ(distance.size(), 10u);
  EXPECT_EQ(distance[1], (std::pair<std::string, double>{"100 to 200", 1}));
  EXPECT_EQ(distance[3], (std::pair<std::string, double>{"300 to 400", 2}));
  EXPECT_EQ(distance[9], (std::pair<std::string, double>{"900 to 1000", 1}));
  const auto difficulty = BarsOf(report.DifficultyChart());
  ASSERT_EQ(difficulty.size(), 10u);
  EXPECT_EQ(difficulty[0].second, 2.0 / 4);  // two losses, all four runs got there
  EXPECT_EQ(difficulty[3].second, 2.0 / 3);  // 300 and 320, three runs reached 300
  EXPECT_EQ(difficulty[9].second, 1.0);      // the one run that got there lost one
}

TEST(AutoplayReport, WritesThePageAndItsPicturesOnlyInsideTheFolderWithNamesEscaped) {
  const fs::path root = fs::temp_directory_path() / ("catpack-report-" + std::to_string(::getpid()));
  fs::remove_all(root);
  std::string error;
  // Neither "new" nor "report" exists yet, so the write has to make both levels.
  ASSERT_TRUE(AutoplayReport({}, kRuns).Write(root / "new/report", &error)) << error;
  std::set<std::string> written;
  // The walk starts at the root, not at the report's folder, so a file written beside that folder
  // would show up too.
  for (auto& entry : fs::recursive_directory_iterator(root))
    if (entry.is_regular_file()) written.insert(fs::relative(entry.path(), root).string());
  EXPECT_EQ(written, (std::set<std::string>{"new/report/index.html", "new/report/distance.svg",
                                            "new/report/causes.svg", "new/report/parts.svg",
                                            "new/report/difficulty.svg"}));
  const std::string svg = cp::ReadFileText(root / "new/report/parts.svg").value_or("");
  EXPECT_NE(svg.find(">Part&lt;&amp;&gt;&quot;x&quot;</text>"), std::string::npos) << svg;
  EXPECT_EQ(svg.find("Part<"), std::string::npos);
  const std::string html = cp::ReadFileText(root / "new/report/index.html").value_or("");
  for (const char* picture : {"distance.svg", "causes.svg", "parts.svg", "difficulty.svg"})
    EXPECT_NE(html.find(std::string("<img src=\"") + picture + "\""), std::string::npos) << picture;
  // The runs went 120, 310, 330 and 950: halfway between the middle two.
  EXPECT_NE(html.find("<td>distance: median</td><td>320.0</td>"), std::string::npos) << html;

  // A folder that cannot be made is a message, not a crash.
  std::ofstream(root / "file") << "x";
  // The parent is a regular file here, so no folder can be made beneath it.
  EXPECT_FALSE(AutoplayReport({}, kRuns).Write(root / "file/report", &error));
  EXPECT_NE(error.find("file/report: cannot make the folder"), std::string::npos) << error;
  fs::remove_all(root);
}

}  // namespace
}  // namespace catpack::test
