/*
 * Plays one autoplay run for each level part found in the templates folder under the program's own
 * folder, and expects the bot to pass it. Static state is restored before each run, so a part's
 * result does not depend on the parts played before it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/core/AssetSearch.h"
#include "runner/AutoplayRun.h"
#include "runner/AutoplayTable.h"
#include "runner/SessionStatics.h"

namespace catpack::test {
namespace {

// Every authored level part the generator may place (the tutorial part is placed only by the tutorial).
std::vector<std::string> AuthoredParts() {
  std::vector<std::string> parts;
  for (auto& entry :
       std::filesystem::directory_iterator(cp::AssetSearch::FolderOfThisProgram() / "templates")) {
    const std::string name = entry.path().stem().string();
    if (name.starts_with("LevelPart_") && name != "LevelPart_Tutorial") parts.push_back(name);
  }
  // directory_iterator gives entries in no specified order; sorting keeps the order of runs and
  // failures the same everywhere.
  std::sort(parts.begin(), parts.end());
  return parts;
}

TEST(LevelParts, TheBotGetsThePackOverEveryAuthoredPart) {
  const SessionStatics statics;
  const auto parts = AuthoredParts();
  // With an empty list the loop below would pass without playing anything.
  ASSERT_FALSE(parts.empty());
  for (const auto& part : parts) {
    statics.Restore();
    AutoplayRun::Options options;
    options.part = part;
    options.maxSeconds = 120;
    const auto result = AutoplayRun(options).Play();
    EXPECT_TRUE(result.partPassed) << part << ": " << result.problem << "; lost "
                                   << AutoplayTable::Losses(result.losses);
  }
}

}  // namespace
}  // namespace catpack::test
