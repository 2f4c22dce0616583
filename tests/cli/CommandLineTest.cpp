/*
 * Runs the built command as a child process and judges it only by its exit code, its two output
 * streams and the files it leaves. Refused command lines must exit 2 with one line on standard
 * error, while help and version must exit 0 and answer on standard output. The remaining tests
 * carry one subcommand through to its result, in temporary folders that have to outlive the checks
 * on their files. The tests are compiled only when the build defines CATPACK_COMMAND.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "CommandRun.h"

namespace catpack::test {
namespace {

#ifdef CATPACK_COMMAND
// Pasted as it stands into the shell lines below, with the arguments after a space.
const std::string kCatpack = CATPACK_COMMAND;

// The shell splits `args` at its spaces, so one string can hold a whole command line. `reason` is
// compared as a prefix, which lets a row stop before the end of a long message.
struct Refusal {
  const char* args;
  const char* reason;  // what the one line on standard error must say
};

// Each refused command line exits 2 with its reason in one line.
const Refusal kRefusals[] = {
    {"", "catpack: a command must follow; the commands are play, sim, autoplay"},
    {"frob", "catpack: unknown command \"frob\"; the commands are"},
    {"--frob", "catpack: unknown option \"--frob\""},
    {"help frob", "catpack: unknown command \"frob\""},
    {"play --nope", "catpack play: unknown argument \"--nope\""},
    {"play --exit-after 0.3 --screenshot-at 5 --screenshot shot.png",
     "catpack play: --screenshot-at 5 comes after --exit-after 0.3: the window closes before that"},
    {"play --exit-after 0.3 --screenshot-at 5", "catpack play: each --screenshot-at needs one --screenshot"},
    {"play --exit-after soon", "catpack play: --exit-after: expected seconds"},
    {"sim", "catpack sim: a scenario file must be given"},
    {"sim a.json b.json", "catpack sim: unexpected argument \"b.json\""},
    {"sim a.json --trace", "catpack sim: --trace: a value must follow"},
    {"autoplay --runs abc",
     "catpack autoplay: --runs: expected a whole number from 1 to 1000000, got \"abc\""},
    {"autoplay --runs 0", "catpack autoplay: --runs: expected a whole number from 1 to 1000000, got \"0\""},
    {"autoplay --jobs many", "catpack autoplay: --jobs: expected a whole number from 1 to 256"},
    {"autoplay --taps great", "catpack autoplay: --taps: expected perfect or random, got \"great\""},
    {"autoplay --part Nope",
     "catpack autoplay: --part: no level part \"Nope\"; the level parts are LevelPart_Easy_1, "
     "LevelPart_Easy_2"},
    {"autoplay --report", "catpack autoplay: --report: a value must follow"},
    {"analytics --data", "catpack analytics: unknown option \"--data\""},
    {"preview --out x.png", "catpack preview: --part NAME must be given"},
    {"preview --part LevelPart_Easy_1", "catpack preview: --out FILE.png must be given"},
    {"preview --part Nope --out x.png", "catpack preview: --part: no level part \"Nope\""},
};

TEST(CommandLine, EachRefusalExitsTwoWithItsReasonInOneLine) {
  TempFolder folder("refusals");
  for (const auto& refusal : kRefusals) {
    // Adds the arguments to each failure message, since all rows share the same expectations.
    SCOPED_TRACE(refusal.args);
    const auto run = RunCommand(kCatpack + " " + refusal.args, folder.Path());
    EXPECT_EQ(run.exitCode, 2);
    // A find result of 0 means the line starts with the reason; a match further along fails.
    EXPECT_EQ(run.err.find(refusal.reason), 0u) << run.err;
    // Counts line ends, so a message without its final newline fails just as a second line does.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_EQ(run.out, "");
  }
  // One of the refused play commands names shot.png, and all rows run in this folder. The refusal
  // has to come before any picture is written.
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "shot.png"));
}

TEST(CommandLine, HelpAndVersionAnswerOnStandardOutput) {
  const std::pair<const char*, const char*> asked[] = {
      {"--help", "usage: catpack COMMAND"},
      {"-h", "usage: catpack COMMAND"},
      {"help", "usage: catpack COMMAND"},
      {"help autoplay", "usage: catpack autoplay"},
      {"autoplay --help", "usage: catpack autoplay"},
      {"play --help", "usage: catpack play"},
      {"sim -h", "usage: catpack sim"},
      {"preview --help", "usage: catpack preview"},
      {"analytics --help", "usage: catpack analytics"},
      {"--version", "catpack "},
  };
  // Only the start of the answer is compared, so the help text below its first words can change
  // freely.
  for (const auto& [args, start] : asked) {
    SCOPED_TRACE(args);
    const auto run = RunCommand(kCatpack + " " + args);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out.find(start), 0u) << run.out;
    EXPECT_EQ(run.err, "");
  }
  // The two spaces before and the one after tie each match to an entry of the command list; "play"
  // inside another word does not count.
  const auto overview = RunCommand(kCatpack + " --help").out;
  for (const char* command : {"play", "sim", "autoplay", "preview", "analytics"})
    EXPECT_NE(overview.find(std::string("  ") + command + " "), std::string::npos) << command;
}

TEST(CommandLine, AnalyticsBeforeTheFirstPlaySaysThereAreNoneYet) {
  TempFolder data("no-analytics");
  // The inner "catpack" folder is never created here, so the command meets a data folder that does
  // not exist and must still exit 0.
  const auto run = RunCommand(kCatpack + " analytics --data-dir " + (data.Path() / "catpack").string());
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out.find("no analytics yet"), 0u) << run.out;
  EXPECT_EQ(run.err, "");
}

// From any folder and without CATPACK_ASSETS: the program in the build tree has the assets next to it.
TEST(CommandLine, ListPartsNamesEveryLevelPartAndNothingElse) {
  TempFolder elsewhere("list-parts");
  const auto run =
      RunCommand("env -u CATPACK_ASSETS " + kCatpack + " autoplay --list-parts", elsewhere.Path());
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // The newline in the searched text marks the end of the name: a longer name such as
  // LevelPart_Easy_10 would not match.
  EXPECT_NE(run.out.find("LevelPart_Easy_1\n"), std::string::npos);
  EXPECT_NE(run.out.find("LevelPart_Hard_5\n"), std::string::npos);
  EXPECT_EQ(run.out.find("Bomb"), std::string::npos);
}

// The whole way through the command: a part check over two worker processes, with its report.
TEST(CommandLine, AutoplayOfAPartInTwoJobsWritesItsTableAndReport) {
  TempFolder folder("autoplay");
  const auto run =
      RunCommand(kCatpack + " autoplay --part LevelPart_Easy_1 --runs 2 --seed 5 --jobs 2 --report report",
                 folder.Path());
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find("2 of 2 passed"), std::string::npos) << run.out;
  // The report path is given relative to the run's folder and must be printed back that way, while
  // the files are looked up under the temporary folder.
  EXPECT_NE(run.out.find("report: report/index.html"), std::string::npos) << run.out;
  for (const char* file : {"index.html", "distance.svg", "causes.svg", "parts.svg", "difficulty.svg"})
    EXPECT_TRUE(std::filesystem::is_regular_file(folder.Path() / "report" / file)) << file;
  EXPECT_EQ(run.err, "");
}

TEST(CommandLine, PreviewWritesThePicture) {
  TempFolder folder("preview");
  const auto run = RunCommand(kCatpack + " preview --part LevelPart_Hard_1 --out hard.png", folder.Path());
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "preview LevelPart_Hard_1: hard.png\n");
  // file_size throws when the picture is missing, which also fails the test; the lower bound rules
  // out an empty or tiny file.
  EXPECT_GT(std::filesystem::file_size(folder.Path() / "hard.png"), 10000u);
}
#endif

}  // namespace
}  // namespace catpack::test
