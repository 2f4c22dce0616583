#pragma once
#include <string>
#include <vector>

namespace catpack {

// A horizontal bar chart as a standalone SVG document: one labelled bar per row, its value written after it.
class SvgBarChart {
 public:
  struct Bar {
    std::string label;
    double value = 0;
  };

  SvgBarChart(std::string title, std::string valueName)
      : title(std::move(title)), valueName(std::move(valueName)) {}
  void Add(std::string label, double value) { bars.push_back({std::move(label), value}); }
  const std::vector<Bar>& Bars() const { return bars; }

  std::string Svg() const;

 private:
  std::string title;
  std::string valueName;  // what the values count, under the bars
  std::vector<Bar> bars;
};

// Text made safe inside XML or HTML elements and attributes.
std::string EscapeXml(const std::string& text);

}  // namespace catpack
