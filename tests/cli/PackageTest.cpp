/*
 * Builds a .deb from the build tree with CPack, then reads its file list and its dependencies back
 * with dpkg-deb. The package goes into a temporary folder and is never installed. Without dpkg-deb
 * the test is skipped before the build starts.
 */
#include <gtest/gtest.h>

#include "CommandRun.h"

namespace catpack::test {
namespace {

namespace fs = std::filesystem;

#ifdef CATPACK_BUILD_DIR
bool HaveDpkgDeb() {
  // The shell's `command -v` gives status 0 when it finds the name, and its output is thrown away.
  return std::system("command -v dpkg-deb > /dev/null 2>&1") == 0;
}

// Returns an empty path when the folder holds no .deb, which the caller asserts against before
// using it.
fs::path OnlyDeb(const fs::path& folder) {
  fs::path found;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().extension() == ".deb") found = entry.path();
  return found;
}

// CPack builds the .deb a player installs with `apt install ./catpack_*.deb` (uncompressed here: the test
// build's program is large, and how it is packed does not change what is in it).
TEST(Package, TheDebHoldsTheProgramItsDataTheDesktopEntryAndTheIcon) {
  if (!HaveDpkgDeb()) GTEST_SKIP() << "dpkg-deb is not installed: the .deb cannot be listed";
  TempFolder out("deb");
  const auto built =
      RunCommand(std::string(CATPACK_CPACK) + " -G DEB --config " + CATPACK_BUILD_DIR +
                 "/CPackConfig.cmake -B " + out.Path().string() + " -D CPACK_DEBIAN_COMPRESSION_TYPE=none");
  ASSERT_EQ(built.exitCode, 0) << built.out << built.err;
  const fs::path deb = OnlyDeb(out.Path());
  ASSERT_FALSE(deb.empty()) << built.out;
  // rfind with position 0 can match only at the start, so this is a prefix check.
  EXPECT_EQ(deb.filename().string().rfind("catpack_", 0), 0u) << deb;

  const auto listed = RunCommand("dpkg-deb -c " + deb.string());
  ASSERT_EQ(listed.exitCode, 0) << listed.err;
  // The space before and the newline after make each path match as the whole last column of a
  // listing line.
  for (const char* file :
       {"./usr/bin/catpack", "./usr/share/catpack/scenes/home.json",
        "./usr/share/catpack/templates/LevelPart_Easy_1.json", "./usr/share/catpack/config/services.json",
        "./usr/share/applications/catpack.desktop", "./usr/share/icons/hicolor/scalable/apps/catpack.svg"})
    EXPECT_NE(listed.out.find(std::string(" ") + file + "\n"), std::string::npos) << file << "\n"
                                                                                  << listed.out;

  const auto depends = RunCommand("dpkg-deb -f " + deb.string() + " Depends");
  // Only part of the package name is searched for, so any suffix on it is accepted.
  EXPECT_NE(depends.out.find("libsdl2"), std::string::npos) << depends.out;
  EXPECT_NE(depends.out.find("fonts-wqy-microhei"), std::string::npos) << depends.out;
}
#endif

}  // namespace
}  // namespace catpack::test
