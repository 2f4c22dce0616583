/*
 * Checks that settings kept in a file survive reopening, interrupted writes, damaged contents and
 * failed writes. The usual path is to prepare the file on disk, open a store on it, then compare
 * its values, the logged errors and the files left behind. Since a store may write on another
 * thread, a test must destroy it or call Flush before it looks at the file, unless it passes in an
 * immediate writer.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>

#include "platform/storage/AtomicFile.h"
#include "platform/storage/FileStoredSettings.h"
#include "platform/storage/StorageTestSupport.h"

namespace cp {
namespace {

namespace fs = std::filesystem;

class FileStoredSettingsTest : public ::testing::Test {
 protected:
  fs::path File() const { return dir.path / FileStoredSettings::kFileName; }
  // The number counts up from 1 for each damaged file kept, so the first copy of settings file F
  // is F.corrupt-1.
  fs::path Aside(int n) const { return fs::path(File().string() + ".corrupt-" + std::to_string(n)); }

  // Stores opened in a test body are destroyed before this member, so their last writes finish
  // while the directory still exists.
  test::TempDir dir;
  test::ErrorLog errors;
};

TEST_F(FileStoredSettingsTest, ValuesSurviveReopeningWithTheirTypes) {
  {
    // The inner scope destroys the store, which waits for its pending writes; only then may the
    // file be reopened and compared.
    FileStoredSettings settings(File());
    settings.SetFloat("HighestScore", 1523.0f);
    settings.SetFloat("Fraction", 0.1f);
    settings.SetFloat("Negative", -3.75e-7f);
    settings.SetInt("Max", INT_MAX);
    settings.SetInt("Min", INT_MIN);
  }
  FileStoredSettings reopened(File());
  EXPECT_EQ(reopened.GetFloat("HighestScore"), 1523.0f);
  EXPECT_EQ(reopened.GetInt("HighestScore"), 0) << "a whole-number float must stay a float key";
  EXPECT_EQ(reopened.GetFloat("Fraction"), 0.1f);
  EXPECT_EQ(reopened.GetFloat("Negative"), -3.75e-7f);
  EXPECT_EQ(reopened.GetInt("Max"), INT_MAX);
  EXPECT_EQ(reopened.GetInt("Min"), INT_MIN);
  EXPECT_TRUE(errors.lines.empty());
}

// A real process exit is needed: builds without death tests (the browser build) leave this one out.
#if GTEST_HAS_DEATH_TEST
TEST_F(FileStoredSettingsTest, CrashBeforeReplaceKeepsTheLastCompletedWrite) {
  {
    FileStoredSettings settings(File());
    settings.SetFloat("HighestScore", 100.0f);
  }
  // The process dies after the new contents are on disk in the temporary file, before the rename.
  EXPECT_EXIT(
      {
        FileStoredSettings settings(File());
        settings.SetBeforeReplaceHook([] { ::_exit(3); });
        settings.SetFloat("HighestScore", 200.0f);
      },
      ::testing::ExitedWithCode(3), "");
  // Exit code 3 proves that the hook ran, and this file proves that the new contents had been
  // written by then. It was left by the child, as _exit runs no destructors.
  ASSERT_TRUE(fs::exists(AtomicFile::TempPath(File())));

  FileStoredSettings reopened(File());
  EXPECT_EQ(reopened.GetFloat("HighestScore"), 100.0f);
  EXPECT_TRUE(errors.lines.empty());
  EXPECT_FALSE(fs::exists(Aside(1)));
  // Opening the store clears the leftover temporary file. It is not treated as damage: nothing is
  // logged and nothing is set aside.
  EXPECT_FALSE(fs::exists(AtomicFile::TempPath(File())));

  reopened.SetFloat("HighestScore", 300.0f);
  reopened.Flush();
  // The first store is still open here, so it is Flush alone that guarantees the 300 is on disk
  // for the second one.
  EXPECT_EQ(FileStoredSettings(File()).GetFloat("HighestScore"), 300.0f);
}
#endif

TEST_F(FileStoredSettingsTest, TornTemporaryFileIsIgnored) {
  test::WriteText(File(), R"({"IgnoreTutorialLevel": 1})");
  test::WriteText(AtomicFile::TempPath(File()), R"({"IgnoreTutorialLev)");
  FileStoredSettings settings(File());
  EXPECT_EQ(settings.GetInt("IgnoreTutorialLevel"), 1);
  EXPECT_TRUE(errors.lines.empty());
}

struct CorruptCase {
  const char* name;
  std::string contents;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second Test base
// beside the one the fixture already has.
class CorruptFileTest : public FileStoredSettingsTest, public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(CorruptFileTest, IsKeptAsideReportedAndReplacedByDefaults) {
  test::WriteText(File(), GetParam().contents);
  {
    FileStoredSettings settings(File());
    EXPECT_TRUE(settings.All().empty());
    ASSERT_EQ(errors.lines.size(), 1u);
    EXPECT_NE(errors.lines[0].find(File().string()), std::string::npos) << errors.lines[0];
    EXPECT_NE(errors.lines[0].find(Aside(1).string()), std::string::npos) << errors.lines[0];
    // The copy must match byte for byte, including contents that are not text.
    EXPECT_EQ(test::ReadText(Aside(1)), GetParam().contents);

    settings.SetInt("IgnoreTutorialLevel", 1);
  }
  EXPECT_EQ(FileStoredSettings(File()).GetInt("IgnoreTutorialLevel"), 1);
  EXPECT_EQ(test::ReadText(Aside(1)), GetParam().contents) << "the kept copy must never be overwritten";
}

// The binary case passes its length of 4 because its first byte is NUL; without the length the
// string would end up empty, repeating the first case. 1e999 is well-formed JSON but too large for
// a double, while NaN is not JSON at all. The nesting case opens 50000 arrays, which a parser
// recursing once per level must cut off before its stack runs out.
INSTANTIATE_TEST_SUITE_P(Contents, CorruptFileTest,
                         ::testing::Values(CorruptCase{"Empty", ""}, CorruptCase{"NotJson", "HighestScore=3"},
                                           CorruptCase{"Truncated", R"({"HighestScore": 15)"},
                                           CorruptCase{"NotAnObject", "[1, 2]"},
                                           CorruptCase{"Binary", std::string("\0\xff\x01{", 4)},
                                           CorruptCase{"DeepNesting", "{\"a\": " + std::string(50000, '[')},
                                           CorruptCase{"NumberTooLarge", R"({"HighestScore": 1e999})"},
                                           CorruptCase{"NotANumber", R"({"HighestScore": NaN})"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileStoredSettingsTest, BadValuesAreNamedAndTheValidOnesKept) {
  // Each bad value fails differently: a string is neither number type, 3000000000 is above INT_MAX
  // (2147483647), and 1e300 is above the largest float, about 3.4e38.
  const std::string contents =
      R"({"HighestScore": 812.0, "IgnoreTutorialLevel": "yes", "Big": 3000000000, "Huge": 1e300})";
  test::WriteText(File(), contents);
  FileStoredSettings settings(File());

  EXPECT_EQ(settings.GetFloat("HighestScore"), 812.0f);
  EXPECT_FALSE(settings.HasKey("IgnoreTutorialLevel"));
  EXPECT_FALSE(settings.HasKey("Big"));
  EXPECT_FALSE(settings.HasKey("Huge"));
  // That is one line more than there are bad fields. The loop below only asks that each name
  // occurs in some line, so the order of the lines is free.
  ASSERT_EQ(errors.lines.size(), 4u);
  for (const char* field : {"IgnoreTutorialLevel", "Big", "Huge"}) {
    bool named = false;
    for (const auto& line : errors.lines) named |= line.find(field) != std::string::npos;
    EXPECT_TRUE(named) << field;
  }
  // The copy holds the whole original, rejected values included, so nothing a user had in the file
  // is lost.
  EXPECT_EQ(test::ReadText(Aside(1)), contents);
  // The valid values are written back at once, so they are not lost with the next start.
  settings.Flush();
  EXPECT_EQ(FileStoredSettings(File()).GetFloat("HighestScore"), 812.0f);
}

TEST_F(FileStoredSettingsTest, EachCorruptionGetsItsOwnAsideFile) {
  test::WriteText(File(), "first");
  // The braces matter: with parentheses this statement would declare a function named File and
  // open no store. The temporary is destroyed at the end of the statement, before the next damaged
  // file is written.
  FileStoredSettings{File()};
  test::WriteText(File(), "second");
  FileStoredSettings{File()};
  EXPECT_EQ(test::ReadText(Aside(1)), "first");
  EXPECT_EQ(test::ReadText(Aside(2)), "second");
}

TEST_F(FileStoredSettingsTest, UnreadableFileIsMovedAside) {
  // A directory in the file's place makes reading fail even for root, which permission bits would
  // not do.
  fs::create_directory(File());
  FileStoredSettings settings(File());
  EXPECT_TRUE(fs::is_directory(Aside(1)));
  ASSERT_EQ(errors.lines.size(), 1u);
  // This write can only succeed because the path was freed: a file cannot be renamed over a
  // directory.
  settings.SetInt("IgnoreTutorialLevel", 1);
  settings.Flush();
  EXPECT_EQ(FileStoredSettings(File()).GetInt("IgnoreTutorialLevel"), 1);
}

// A FIFO in the file's place would hang a start that reads until end of file: it is moved aside at once.
TEST_F(FileStoredSettingsTest, AFifoInPlaceIsMovedAsideWithoutWaiting) {
  ASSERT_EQ(::mkfifo(File().c_str(), 0600), 0);
  FileStoredSettings settings(File());
  EXPECT_TRUE(fs::is_fifo(Aside(1)));
  ASSERT_EQ(errors.lines.size(), 1u);
  EXPECT_NE(errors.lines[0].find("cannot be read"), std::string::npos) << errors.lines[0];
  settings.SetFloat("HighestScore", 5.0f);
  settings.Flush();
  EXPECT_EQ(FileStoredSettings(File()).GetFloat("HighestScore"), 5.0f);
}

// Writes leave the caller's thread: a burst of them ends with the last value on disk, and the destructor
// waits for it.
TEST_F(FileStoredSettingsTest, ABurstOfWritesEndsWithTheLastOnDisk) {
  {
    FileStoredSettings settings(File());
    // There is no Flush, so leaving the scope must by itself bring the last value, 500, to disk.
    for (int i = 1; i <= 500; ++i) settings.SetFloat("HighestScore", float(i));
  }
  EXPECT_EQ(FileStoredSettings(File()).GetFloat("HighestScore"), 500.0f);
  EXPECT_TRUE(errors.lines.empty());
}

TEST_F(FileStoredSettingsTest, AnImmediateWriterWritesBeforeTheCallReturns) {
  FileStoredSettings settings(File(), std::make_unique<ImmediateFileWriter>(File()));
  settings.SetInt("IgnoreTutorialLevel", 1);
  // The store is still open and was not flushed, so a delayed write would fail here. The
  // comparison also fixes the layout: two-space indent and a final newline.
  EXPECT_EQ(test::ReadText(File()), "{\n  \"IgnoreTutorialLevel\": 1\n}\n");
}

TEST_F(FileStoredSettingsTest, WithoutAFileTheSettingsLiveInMemoryQuietly) {
  // An empty path means no file. Braces are needed here too, since parentheses would declare a
  // function.
  FileStoredSettings settings{fs::path()};
  settings.SetFloat("HighestScore", 3.0f);
  EXPECT_EQ(settings.GetFloat("HighestScore"), 3.0f);
  EXPECT_TRUE(errors.lines.empty());
}

TEST_F(FileStoredSettingsTest, FailedWriteIsReportedAndTheValueHoldsForTheSession) {
  // A plain file used as the parent directory makes the write fail whatever the user's
  // permissions.
  test::WriteText(dir.path / "not-a-dir", "");
  FileStoredSettings settings(dir.path / "not-a-dir" / FileStoredSettings::kFileName);
  settings.SetFloat("HighestScore", 9.0f);
  EXPECT_EQ(settings.GetFloat("HighestScore"), 9.0f);
  // Waits for the write attempt, so that its error is in the log before the lines are counted.
  settings.Flush();
  ASSERT_EQ(errors.lines.size(), 1u);
  EXPECT_NE(errors.lines[0].find("not-a-dir"), std::string::npos) << errors.lines[0];
}

}  // namespace
}  // namespace cp
