/*
 * Builds a throwaway install tree and checks where AssetSearch finds the game's folder. The order
 * is assets next to the program, then the install's data folder, then the folder named by the
 * variable. When none fits, Found gives nothing and Problem lists the places tried.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/core/AssetSearch.h"

namespace cp {
namespace {

namespace fs = std::filesystem;

// An install tree: prefix/bin/program, and asset folders made on demand.
class AssetSearchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps runs at the same time apart; what an earlier run with the same id left
    // behind is removed first.
    root = fs::temp_directory_path() / ("catpack-asset-search-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "prefix/bin");
  }
  void TearDown() override { fs::remove_all(root); }

  // Makes both folders that mark a place as holding the assets, and returns the path that Found
  // should give.
  fs::path Assets(const fs::path& folder) {
    fs::create_directories(root / folder / "scenes");
    fs::create_directories(root / folder / "templates");
    return root / folder;
  }
  AssetSearch Search(const char* variable) const {
    // The relative path starts from the program's folder, so prefix/bin and ../share/catpack lead
    // to prefix/share/catpack. The program itself is never created.
    return AssetSearch(root / "prefix/bin/catpack", "../share/catpack", variable);
  }

  fs::path root;
};

TEST_F(AssetSearchTest, TakesTheFirstPlaceThatHoldsTheAssetsInItsOrder) {
  // Places are added from last choice to first and the earlier ones stay, so each new one has to
  // win over them.
  const fs::path variable = Assets("elsewhere");
  EXPECT_EQ(Search(variable.c_str()).Found(), variable);
  const fs::path installed = Assets("prefix/share/catpack");
  EXPECT_EQ(Search(variable.c_str()).Found(), installed);
  const fs::path beside = Assets("prefix/bin/assets");
  EXPECT_EQ(Search(variable.c_str()).Found(), beside);
}

TEST_F(AssetSearchTest, AFolderWithoutScenesAndTemplatesDoesNotCount) {
  fs::create_directories(root / "prefix/share/catpack/scenes");  // no templates/
  fs::create_directories(root / "half/templates");
  EXPECT_EQ(Search((root / "half").c_str()).Found(), std::nullopt);
}

TEST_F(AssetSearchTest, TheProblemNamesEveryPlaceLookedIn) {
  EXPECT_EQ(Search(nullptr).Problem(),
            "cannot find the game's assets (folders scenes/ and templates/); looked in " +
                (root / "prefix/bin/assets").string() + " (next to the program), " +
                (root / "prefix/share/catpack").string() +
                " (the install's data folder), CATPACK_ASSETS (not set)");
  EXPECT_NE(Search("/nowhere").Problem().find(", /nowhere (CATPACK_ASSETS)"), std::string::npos);
  // An empty program path rules out both places that depend on it, leaving the variable.
  EXPECT_EQ(
      AssetSearch({}, "../share/catpack", nullptr).Problem(),
      "cannot find the game's assets (folders scenes/ and templates/); looked in next to the program (its "
      "path is unknown), CATPACK_ASSETS (not set)");
}

}  // namespace
}  // namespace cp
