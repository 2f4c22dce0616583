/*
 * Installs the build into a temporary prefix before each test and then examines it as a user
 * would: the files laid out, a scenario played by the installed program, and the error from a
 * program copied away from its data. `prefix` receives the install and `elsewhere` is the working
 * folder for runs that must not depend on the current directory. The tests are compiled only when
 * the build defines CATPACK_BUILD_DIR.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "CommandRun.h"
#include "platform/core/FileText.h"

namespace catpack::test {
namespace {

namespace fs = std::filesystem;

#ifdef CATPACK_BUILD_DIR
// A run from the home screen into the run scene: enough to need the scenes, the templates and the configs.
const char* kScenario = R"({"until": 2, "steps": [{"at": 0.5, "click": "PlayButton"}]})";

// Installs the build into a prefix of its own, as `cmake --install` does for a packager.
class InstallTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto run = RunCommand(std::string(CATPACK_CMAKE) + " --install " + CATPACK_BUILD_DIR +
                                " --prefix " + prefix.Path().string());
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs on a half-made
    // install.
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  }

  TempFolder prefix{"prefix"};
  TempFolder elsewhere{"elsewhere"};
};

TEST_F(InstallTest, LaysOutTheProgramItsDataTheDesktopEntryAndTheIcon) {
  const fs::path root = prefix.Path();
  EXPECT_TRUE(fs::is_regular_file(root / "bin/catpack"));
  for (const char* data : {"scenes/home.json", "scenes/run.json", "templates/LevelPart_Easy_1.json",
                           "config/services.json", "resources/LevelData.csv"})
    EXPECT_TRUE(fs::is_regular_file(root / "share/catpack" / data)) << data;
  EXPECT_TRUE(fs::is_regular_file(root / "share/icons/hicolor/scalable/apps/catpack.svg"));
  const std::string text = cp::ReadFileText(root / "share/applications/catpack.desktop").value_or("");
  // The newlines on both sides demand a whole line, so a TryExec key or a longer command would not
  // match.
  EXPECT_NE(text.find("\nExec=catpack play\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nIcon=catpack\n"), std::string::npos) << text;
}

TEST_F(InstallTest, TheInstalledProgramPlaysAScenarioFromAnotherFolder) {
  // The temporary stream closes at the end of this statement, so the scenario is complete on disk
  // before the program starts.
  std::ofstream(elsewhere.Path() / "scenario.json") << kScenario;
  // Without CATPACK_ASSETS it has only its own data folder to go by.
  const auto run = RunCommand("env -u CATPACK_ASSETS " + (prefix.Path() / "bin/catpack").string() +
                                  " sim scenario.json --trace trace.jsonl",
                              elsewhere.Path());
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::string text = cp::ReadFileText(elsewhere.Path() / "trace.jsonl").value_or("");
  // The scenario clicks PlayButton at 0.5 and runs until 2, so the trace must show both the click
  // and the scene with index 1.
  EXPECT_NE(text.find(R"("kind":"scene","index":1)"), std::string::npos) << text.substr(0, 2000);
  EXPECT_NE(text.find(R"("kind":"click","name":"PlayButton","pressed":true)"), std::string::npos);
}

TEST_F(InstallTest, AProgramWithoutItsDataSaysWhereItLooked) {
  fs::create_directories(elsewhere.Path() / "bin");
  // Only the program is copied, so both folders derived from its location are missing. The
  // scenario file does not exist here either: the assets must be the first thing reported.
  fs::copy_file(prefix.Path() / "bin/catpack", elsewhere.Path() / "bin/catpack");
  const auto run = RunCommand("env -u CATPACK_ASSETS bin/catpack sim scenario.json", elsewhere.Path());
  // A failure at run time exits 1, unlike a refused command line, which exits 2.
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  EXPECT_NE(run.err.find("catpack sim: cannot find the game's assets"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find((elsewhere.Path() / "bin/assets").string() + " (next to the program)"),
            std::string::npos)
      << run.err;
  EXPECT_NE(run.err.find((elsewhere.Path() / "share/catpack").string() + " (the install's data folder)"),
            std::string::npos)
      << run.err;
  EXPECT_NE(run.err.find("CATPACK_ASSETS (not set)"), std::string::npos) << run.err;
}
#endif

}  // namespace
}  // namespace catpack::test
