/*
 * Plays one scenario several times and expects the same trace text, byte for byte: twice within
 * this process, then twice through the built command, whose traces must also match one made here.
 * The command tests are compiled only when CATPACK_COMMAND is defined; the last one checks how the
 * command turns down a scenario it cannot play.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "TraceRun.h"
#include "platform/core/FileText.h"

namespace catpack::test {
namespace {

using nlohmann::json;

// Taps run from 1 in steps of 0.7 up to 11.5, sixteen in all, between the two button clicks.
json BusyScenario() {
  json steps = json::array({{{"at", 0.5}, {"click", "PlayButton"}}});
  for (double at = 1; at < 12; at += 0.7) steps.push_back({{"at", at}, {"tap", true}});
  steps.push_back({{"at", 12}, {"click", "SettingButton"}});
  return {{"seed", 7},
          {"prefs", {{"IgnoreTutorialLevel", 1}}},
          {"remote", {{"InterstitialConfig", "{}"}, {"AttributionConfig", "[]"}}},
          {"steps", steps},
          {"until", 14},
          {"watch", {"GameSettings:GameSettings.distance", "GameSettings:GameSettings.currentSpeed"}},
          {"every", 1}};
}

TEST(Determinism, SameScenarioSameTraceInProcess) {
  const std::string first = TraceText(BusyScenario());
  // Guards the comparison below: two empty or very short traces would match and prove nothing.
  EXPECT_GT(std::count(first.begin(), first.end(), '\n'), 50);
  EXPECT_EQ(first, TraceText(BusyScenario()));
}

#ifdef CATPACK_COMMAND
// Two runs of the command give the same bytes, and the same as a run in this process.
TEST(Determinism, SameScenarioSameTraceFromTheCommand) {
  const auto dir =
      std::filesystem::temp_directory_path() / ("catpack-determinism-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // command reads it.
  std::ofstream(dir / "scenario.json") << BusyScenario().dump();
  for (const char* name : {"a.jsonl", "b.jsonl"}) {
    const std::string command = std::string(CATPACK_COMMAND) + " sim " + (dir / "scenario.json").string() +
                                " --trace " + (dir / name).string();
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
  }
  const std::string a = cp::ReadFileText(dir / "a.jsonl").value_or("");
  EXPECT_EQ(a, cp::ReadFileText(dir / "b.jsonl").value_or(""));
  // Also catches both files being missing, which would compare equal above as two empty strings.
  EXPECT_EQ(a, TraceText(BusyScenario()));
  std::filesystem::remove_all(dir);
}

TEST(Determinism, ABadScenarioExitsNonZeroNamingTheMember) {
  const auto file =
      std::filesystem::temp_directory_path() / ("catpack-bad-" + std::to_string(::getpid()) + ".json");
  std::ofstream(file) << R"({"until": 1, "steps": [{"at": 1, "click": "NoSuchButton"}]})";
  // The pipe carries standard output only, so errors are folded into it.
  const std::string command = std::string(CATPACK_COMMAND) + " sim " + file.string() + " 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
  const int status = ::pclose(pipe);
  EXPECT_NE(status, 0);
  EXPECT_NE(output.find("steps[0].click: unknown object \"NoSuchButton\""), std::string::npos) << output;
  std::filesystem::remove(file);
}
#endif

}  // namespace
}  // namespace catpack::test
