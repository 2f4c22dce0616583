/*
 * Condenses the results of a batch into four bar charts and a page that shows them beside a small
 * table of figures. The constructor copies the results and prepares the sorted distances and the
 * distribution, which the charts and the page then read without changing them. Both charts over
 * distance cut the course into the same stretches, so their bars can be compared. Write builds all
 * five texts in memory and then puts them into one folder, where the page finds its pictures by
 * bare file name.
 */
#include "runner/AutoplayReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

namespace catpack {
namespace {

// The number of stretches aimed at, not a limit: rounding the width up often leaves fewer, and a
// longest distance right on an edge opens one more.
constexpr int kBins = 12;

std::string Fixed(double value, int digits = 1) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", digits, value);
  return text;
}

// 1, 2 or 5 times a power of ten: the smallest such step that covers `span` in `count` steps.
float NiceStep(float span, int count) {
  // For a span of 1000 in 12 steps, `raw` is 83.3 and `power` 10, so 10, 20 and 50 are too small
  // and 100 is returned. The floor of 1 keeps the logarithm away from zero and the step at 1 or
  // more.
  const float raw = std::max(span / float(count), 1.0f);
  const float power = std::pow(10.0f, std::floor(std::log10(raw)));
  for (float factor : {1.0f, 2.0f, 5.0f, 10.0f})
    if (factor * power >= raw) return factor * power;
  // Reached only if rounding in the logarithm left `power` too small for the factors above.
  return 10 * power;
}

// How many of `values` lie in each stretch of `width` from 0, up to the last stretch that holds one.
std::vector<int> Binned(const std::vector<float>& values, float width) {
  std::vector<int> counts;
  for (float value : values) {
    // Values must not be negative, as the cast to an unsigned index has no meaning for them. An
    // edge belongs to the stretch it starts: with width 100, a value of 200 goes into bin 2,
    // labelled "200 to 300".
    const auto bin = std::size_t(value / width);
    if (counts.size() <= bin) counts.resize(bin + 1);
    ++counts[bin];
  }
  return counts;
}

std::string BinLabel(int bin, float width) {
  return Fixed(bin * width, 0) + " to " + Fixed((bin + 1) * width, 0);
}

}  // namespace

AutoplayReport::AutoplayReport(const AutoplayBatch::Options& options,
                               const std::vector<AutoplayRun::Result>& results)
    : options(options), results(results) {
  // Each run enters the distribution with a flag that is false when time cut it off, since its
  // distance is then not where it would have ended.
  std::vector<DistanceDistribution::Run> runs;
  for (const auto& result : results) {
    sortedDistances.push_back(result.distance);
    runs.push_back({result.distance, !result.timedOut});
  }
  // BinWidth takes the last element as the longest distance, so the order matters beyond this
  // line.
  std::sort(sortedDistances.begin(), sortedDistances.end());
  distribution = DistanceDistribution::Of(runs);
}

float AutoplayReport::BinWidth() const {
  // With no results the span is 0 and the width comes out as 1, so the charts never divide by
  // zero.
  return NiceStep(sortedDistances.empty() ? 0 : sortedDistances.back(), kBins);
}

SvgBarChart AutoplayReport::DistanceChart() const {
  SvgBarChart chart("Distance run", "runs that ended in each stretch of distance");
  const float width = BinWidth();
  const std::vector<int> counts = Binned(sortedDistances, width);
  for (std::size_t bin = 0; bin < counts.size(); ++bin) chart.Add(BinLabel(int(bin), width), counts[bin]);
  return chart;
}

SvgBarChart AutoplayReport::Counted(std::string title, const std::map<std::string, int>& counts) {
  std::vector<std::pair<std::string, int>> sorted(counts.begin(), counts.end());
  // The map hands over the labels in alphabetical order and the stable sort keeps that order among
  // equal counts, so the same results give the same chart.
  std::stable_sort(sorted.begin(), sorted.end(), [](auto& a, auto& b) { return a.second > b.second; });
  SvgBarChart chart(std::move(title), "cats lost");
  for (auto& [label, count] : sorted) chart.Add(label, count);
  return chart;
}

SvgBarChart AutoplayReport::CauseChart() const {
  std::map<std::string, int> counts;
  for (const auto& result : results)
    for (const auto& cause : result.losses) ++counts[cause];
  return Counted("Lost cats by cause", counts);
}

SvgBarChart AutoplayReport::PartChart() const {
  std::map<std::string, int> counts;
  // An empty name gets a label of its own, so losses outside the level parts still show up as a
  // bar.
  for (const auto& result : results)
    for (const auto& place : result.lossPlaces) ++counts[place.part.empty() ? "(no level part)" : place.part];
  return Counted("Lost cats by level part", counts);
}

SvgBarChart AutoplayReport::DifficultyChart() const {
  // Cats lost in each stretch per run that reached it: how hard the course is there.
  SvgBarChart chart("Lost cats over distance", "cats lost in each stretch, per run that got that far");
  const float width = BinWidth();
  std::vector<float> lossDistances;
  for (const auto& result : results)
    for (const auto& place : result.lossPlaces) lossDistances.push_back(place.distance);
  const std::vector<int> losses = Binned(lossDistances, width);
  for (std::size_t bin = 0; bin < losses.size(); ++bin) {
    const float start = float(bin) * width;
    // If 4 runs got to 200 or further and 2 cats were lost between 200 and 300, that bar is 0.5. A
    // stretch that no run's final distance reaches gets 0 instead of a division by zero.
    const auto reached = std::count_if(sortedDistances.begin(), sortedDistances.end(),
                                       [&](float distance) { return distance >= start; });
    chart.Add(BinLabel(int(bin), width), reached ? double(losses[bin]) / double(reached) : 0);
  }
  return chart;
}

std::string AutoplayReport::Html() const {
  long lost = 0;
  double sum = 0;
  for (const auto& result : results) lost += long(result.losses.size()), sum += result.distance;
  // At least 1, so that the mean of an empty batch is 0 and not a division by zero.
  const double runs = double(std::max<std::size_t>(results.size(), 1));
  const std::string part = options.run.part.empty() ? "any" : options.run.part;
  std::string html =
      "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Catpack autoplay report</title>\n"
      "<style>body{font-family:sans-serif;margin:2em;max-width:760px} td{padding:2px 12px 2px 0}"
      " img{display:block;margin:1.5em 0;border:1px solid #ddd}</style></head><body>\n"
      "<h1>Autoplay report</h1>\n<table>\n";
  // Only the value is escaped, because a part name may hold any character; `name` goes in as it is
  // and must stay plain text.
  auto row = [&](const std::string& name, const std::string& value) {
    html += "<tr><td>" + name + "</td><td>" + EscapeXml(value) + "</td></tr>\n";
  };
  row("runs", std::to_string(results.size()));
  row("seeds", std::to_string(options.seed) + " to " + std::to_string(options.seed + results.size() - 1));
  row("taps", options.run.taps == AutoplayBot::Taps::Perfect ? "perfect" : "random");
  row("level part", part);
  row("distance: mean", Fixed(sum / runs));
  row("distance: median", Fixed(distribution.median));
  row("distance: 10th to 90th percentile", Fixed(distribution.p10) + " to " + Fixed(distribution.p90));
  row("cats lost", std::to_string(lost));
  html += "</table>\n";
  // These names must match the files that Write makes.
  for (const char* picture : {"distance.svg", "causes.svg", "parts.svg", "difficulty.svg"})
    html += std::string("<img src=\"") + picture + "\" alt=\"" + picture + "\">\n";
  html += "</body></html>\n";
  return html;
}

bool AutoplayReport::Write(const std::filesystem::path& dir, std::string* error) const {
  std::error_code made;
  // A folder that already exists is no error here, so a second report overwrites the first.
  std::filesystem::create_directories(dir, made);
  if (made) {
    *error = dir.string() + ": cannot make the folder (" + made.message() + ")";
    return false;
  }
  const std::pair<const char*, std::string> files[] = {{"index.html", Html()},
                                                       {"distance.svg", DistanceChart().Svg()},
                                                       {"causes.svg", CauseChart().Svg()},
                                                       {"parts.svg", PartChart().Svg()},
                                                       {"difficulty.svg", DifficultyChart().Svg()}};
  for (const auto& [name, text] : files) {
    std::ofstream out(dir / name, std::ios::binary | std::ios::trunc);
    out << text;
    // One check covers both a file that did not open and a failed write, because the stream keeps
    // its failed state. Files written before the failure stay in the folder.
    if (!out.flush()) {
      *error = (dir / name).string() + ": cannot be written";
      return false;
    }
  }
  return true;
}

}  // namespace catpack
