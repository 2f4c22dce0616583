/*
 * Collects one row per run and prints them as columns, followed by a line of means. With a part
 * check each row opens with pass or FAIL and the last line counts the passes; otherwise the
 * distance distribution closes the table.
 */
#include "runner/AutoplayTable.h"

#include <cstdio>
#include <utility>

#include "runner/DistanceDistribution.h"

namespace catpack {
namespace {

// Text beyond 255 characters is cut off, which is why Write streams the loss notes separately. The
// values must fit the format's specifiers, and a std::string cannot be passed.
std::string Format(const char* format, auto... values) {
  char buffer[256];
  std::snprintf(buffer, sizeof buffer, format, values...);
  return buffer;
}

}  // namespace

void AutoplayTable::Add(unsigned seed, const AutoplayRun::Result& result) {
  rows.push_back({seed, result});
}

std::string AutoplayTable::Losses(const std::vector<std::string>& causes) {
  // A vector searched in order, not a map, keeps the causes in the order they first occurred: a,
  // b, a becomes "a x2, b".
  std::vector<std::pair<std::string, int>> counted;
  for (auto& cause : causes) {
    auto entry =
        std::find_if(counted.begin(), counted.end(), [&](auto& item) { return item.first == cause; });
    if (entry == counted.end())
      counted.emplace_back(cause, 1);
    else
      ++entry->second;
  }
  std::string text;
  for (auto& [cause, count] : counted) {
    if (!text.empty()) text += ", ";
    text += count > 1 ? cause + " x" + std::to_string(count) : cause;
  }
  return text.empty() ? "-" : text;
}

void AutoplayTable::Write(std::ostream& out, bool partCheck) const {
  out << Format("%4s %10s %10s %6s %5s %5s %8s  %s\n", "run", "seed", "distance", "coins", "fish", "pack",
                "seconds", partCheck ? "result / lost cats" : "lost cats");
  double distance = 0, seconds = 0;
  long coins = 0, fish = 0;
  int passed = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& [seed, result] = rows[i];
    std::string note = Losses(result.losses);
    if (partCheck)
      note = (result.partPassed ? "pass; " : "FAIL (" + result.problem + "); ") + note;
    else if (result.timedOut)
      note += " (time up)";
    // The widths repeat those of the heading and return in the line of means, so all three have to
    // change together.
    out << Format("%4zu %10u %10.1f %6d %5d %5zu %8.1f  ", i + 1, seed, result.distance, result.coins,
                  result.fish, result.peakPack, result.seconds)
        << note << '\n';
    distance += result.distance;
    seconds += result.seconds;
    coins += result.coins;
    fish += result.fish;
    passed += result.partPassed ? 1 : 0;
  }
  // Without rows the heading stands alone, and the means below never divide by zero.
  if (rows.empty()) return;
  const double n = double(rows.size());
  // The empty strings fill the seed and pack columns, which have no mean, and keep the others
  // aligned.
  out << Format("mean %10s %10.1f %6.1f %5.1f %5s %8.1f", "", distance / n, coins / n, fish / n, "",
                seconds / n);
  if (partCheck) out << Format("  %d of %zu passed", passed, rows.size());
  out << '\n';
  if (!partCheck) out << Distribution().Line() << '\n';
}

DistanceDistribution AutoplayTable::Distribution() const {
  std::vector<DistanceDistribution::Run> runs;
  for (const auto& row : rows) runs.push_back({row.result.distance, !row.result.timedOut});
  return DistanceDistribution::Of(runs);
}

}  // namespace catpack
