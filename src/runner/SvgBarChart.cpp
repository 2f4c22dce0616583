/*
 * Builds the SVG text of a bar chart by appending elements from top to bottom: background, title,
 * one row per bar, then the value name. Bars are scaled against the largest value, and texts from
 * the caller pass through EscapeXml before they enter the markup.
 */
#include "runner/SvgBarChart.h"

#include <algorithm>
#include <cstdio>

namespace catpack {
namespace {

constexpr int kWidth = 720, kLabelWidth = 190, kRow = 22, kTop = 40, kBottom = 34;
// 720 - 190 - 80 = 450 pixels for the longest bar; the 80 leave room for the value written after
// it.
constexpr int kBarsWidth = kWidth - kLabelWidth - 80;

std::string Number(double value) {
  char text[32];
  // Whole values lose their decimals: 12 gives "12", 3.14159 gives "3.14".
  std::snprintf(text, sizeof text, value == int(value) ? "%.0f" : "%.2f", value);
  return text;
}

}  // namespace

std::string EscapeXml(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      // Bytes of multi-byte UTF-8 characters pass through here unchanged, since the escaped
      // characters are all ASCII.
      default:
        out += c;
    }
  }
  return out;
}

std::string SvgBarChart::Svg() const {
  double top = 0;
  for (const auto& bar : bars) top = std::max(top, bar.value);
  // An empty chart keeps one row for the word "none". Three bars give 40 + 66 + 34 = 140.
  const int height = kTop + std::max<int>(1, int(bars.size())) * kRow + kBottom;
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(kWidth) +
                    "\" height=\"" + std::to_string(height) +
                    "\" font-family=\"sans-serif\" font-size=\"13\">\n";
  svg += "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
  svg += "<text x=\"10\" y=\"24\" font-size=\"16\" font-weight=\"bold\">" + EscapeXml(title) + "</text>\n";
  if (bars.empty()) svg += "<text x=\"10\" y=\"" + std::to_string(kTop + 16) + "\">none</text>\n";
  for (std::size_t i = 0; i < bars.size(); ++i) {
    const int y = kTop + int(i) * kRow;
    // Values 10 and 4 give lengths 450 and 180. If no value is above zero, top stays 0 and the
    // test avoids dividing by it.
    const double length = top > 0 ? bars[i].value / top * kBarsWidth : 0;
    svg += "<text x=\"" + std::to_string(kLabelWidth - 6) + "\" y=\"" + std::to_string(y + 15) +
           "\" text-anchor=\"end\">" + EscapeXml(bars[i].label) + "</text>\n";
    svg += "<rect x=\"" + std::to_string(kLabelWidth) + "\" y=\"" + std::to_string(y + 3) + "\" width=\"" +
           Number(length) + "\" height=\"" + std::to_string(kRow - 6) + "\" fill=\"#f2a444\"/>\n";
    svg += "<text x=\"" + Number(kLabelWidth + length + 5) + "\" y=\"" + std::to_string(y + 15) + "\">" +
           Number(bars[i].value) + "</text>\n";
  }
  svg += "<text x=\"" + std::to_string(kLabelWidth) + "\" y=\"" + std::to_string(height - 12) +
         "\" fill=\"#555\">" + EscapeXml(valueName) + "</text>\n";
  svg += "</svg>\n";
  return svg;
}

}  // namespace catpack
