/*
 * Checks how the data directory is picked and made. The table cases feed Locate an override, an
 * XDG value and a home, and expect the path that results, so their order of precedence is fixed
 * without touching the disk. The second test runs Ensure inside a temporary directory and counts
 * logged errors.
 */
#include <gtest/gtest.h>

#include "platform/storage/DataDirectory.h"
#include "platform/storage/StorageTestSupport.h"

namespace cp {
namespace {

struct LocateCase {
  const char* name;
  std::string overridePath, xdgDataHome, home, expected;
};

class DataDirectoryLocateTest : public ::testing::TestWithParam<LocateCase> {};

TEST_P(DataDirectoryLocateTest, PicksThePlaceInOrder) {
  const auto& c = GetParam();
  EXPECT_EQ(DataDirectory::Locate(c.overridePath, {c.xdgDataHome, c.home}),
            std::filesystem::path(c.expected));
}

// A relative XDG value such as "rel" counts as unset, so the choice falls through to the home
// directory. With all three inputs empty the result is an empty path, which Ensure refuses.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataDirectoryLocateTest,
    ::testing::Values(LocateCase{"OverrideWins", "/tmp/d", "/x", "/h", "/tmp/d"},
                      LocateCase{"Xdg", "", "/x", "/h", "/x/catpack"},
                      LocateCase{"HomeWithoutXdg", "", "", "/h", "/h/.local/share/catpack"},
                      LocateCase{"RelativeXdgIgnored", "", "rel", "/h", "/h/.local/share/catpack"},
                      LocateCase{"Nothing", "", "", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DataDirectoryTest, EnsureCreatesMissingParentsAndFailsOnAFile) {
  test::TempDir dir;
  test::ErrorLog errors;
  EXPECT_TRUE(DataDirectory::Ensure(dir.path / "a" / "catpack"));
  EXPECT_TRUE(std::filesystem::is_directory(dir.path / "a" / "catpack"));
  EXPECT_TRUE(DataDirectory::Ensure(dir.path / "a" / "catpack"));

  test::WriteText(dir.path / "file", "");
  EXPECT_FALSE(DataDirectory::Ensure(dir.path / "file"));
  EXPECT_FALSE(DataDirectory::Ensure({}));
  // Only the two refusals, the plain file and the empty path, log a line; creating the directory
  // and finding it already there log nothing.
  EXPECT_EQ(errors.lines.size(), 2u);
}

}  // namespace
}  // namespace cp
