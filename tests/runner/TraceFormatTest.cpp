/*
 * Pins the exact text of the trace: how single values are written, and the member order of whole
 * lines.
 */
#include <gtest/gtest.h>

#include <limits>
#include <sstream>

#include "runner/TraceJson.h"
#include "runner/TraceWriter.h"

namespace catpack {
namespace {

TEST(TraceFormat, NumbersAreWrittenTheSameWayEveryTime) {
  const struct {
    // The library stores floats as doubles, so the value alone must decide the text: 0.7f arrives
    // as about 0.699999988, which a float holds exactly, while the double 0.1 has no exact float.
    nlohmann::json value;
    const char* text;
  } cases[] = {
      {0.7f, "0.7"},  // a float in its own shortest form, not as the double it widens to
      {0.1, "0.1"},   // a double keeps its own
      {149.35349f, "149.35349"},
      {-0.0, "0"},
      {12, "12"},
      {std::numeric_limits<double>::infinity(), "null"},
      {nlohmann::json::array({1.5f, "a\"b"}), "[1.5,\"a\\\"b\"]"},
  };
  for (auto& [value, text] : cases) EXPECT_EQ(TraceJson::Text(nlohmann::ordered_json(value)), text);
}

TEST(TraceFormat, LinesCarryTimeFrameAndKindFirst) {
  std::ostringstream out;
  TraceWriter writer(out, 60);
  // At 60 frames a second, frame 90 gives the time 90 / 60 = 1.5 that each expected line starts
  // with.
  writer.SetFrame(90);
  writer.Sfx("coin", 0.1f);
  writer.PrefsWrite("Volume", 0.25f);
  writer.Analytics({cp::AnalyticsRecord::Kind::Event, "game_end", {{"revive", "false"}}, {}});
  writer.End({{"HighestScore", 12}});
  writer.Vibrate(25);  // after the end: dropped
  EXPECT_EQ(out.str(),
            "{\"t\":1.5,\"frame\":90,\"kind\":\"sfx\",\"clip\":\"coin\",\"volume\":0.1}\n"
            "{\"t\":1.5,\"frame\":90,\"kind\":\"prefs_write\",\"key\":\"Volume\",\"value\":0.25}\n"
            "{\"t\":1.5,\"frame\":90,\"kind\":\"analytics\",\"name\":\"game_end\",\"params\":[[\"revive\","
            "\"false\"]]}\n"
            "{\"t\":1.5,\"frame\":90,\"kind\":\"end\",\"prefs\":{\"HighestScore\":12}}\n");
}

}  // namespace
}  // namespace catpack
