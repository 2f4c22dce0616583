#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "platform/storage/FileStoredSettings.h"
#include "platform/storage/MemoryStoredSettings.h"
#include "platform/storage/StorageTestSupport.h"

namespace cp {
namespace {

// The behaviour the game relies on, for both stores.
class StoredSettingsTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    if (GetParam()) {
      settings = std::make_unique<FileStoredSettings>(dir.path / FileStoredSettings::kFileName);
    } else {
      settings = std::make_unique<MemoryStoredSettings>();
    }
  }
  test::TempDir dir;
  std::unique_ptr<StoredSettings> settings;
};

TEST_P(StoredSettingsTest, AbsentKeysReadZeroAndAreNotListed) {
  EXPECT_EQ(settings->GetInt("IgnoreTutorialLevel"), 0);
  EXPECT_EQ(settings->GetFloat("HighestScore"), 0.0f);
  EXPECT_FALSE(settings->HasKey("HighestScore"));
  EXPECT_TRUE(settings->All().empty());
}

TEST_P(StoredSettingsTest, IntAndFloatKeysAreDistinct) {
  settings->SetInt("IgnoreTutorialLevel", 1);
  settings->SetFloat("HighestScore", 1523.0f);
  EXPECT_EQ(settings->GetInt("IgnoreTutorialLevel"), 1);
  EXPECT_EQ(settings->GetFloat("HighestScore"), 1523.0f);
  // A float key read as an int gives the default, not a conversion; an int key read as a float is below.
  EXPECT_EQ(settings->GetInt("HighestScore"), 0);
  EXPECT_TRUE(settings->HasKey("HighestScore"));

  // Writing a key with the other type replaces it.
  settings->SetInt("HighestScore", 7);
  EXPECT_EQ(settings->GetInt("HighestScore"), 7);
  EXPECT_TRUE(std::holds_alternative<int>(settings->All().at("HighestScore")));
}

// An older or hand-edited file may hold a best score as a whole number: it reads as that number, rounded
// up where a float cannot hold it, so no read lowers a best.
TEST_P(StoredSettingsTest, AWholeNumberReadAsAFloatIsThatNumberNeverLess) {
  const struct {
    int stored;
    float read;
  } cases[] = {{1234, 1234.0f}, {0, 0.0f}, {-5, -5.0f}, {16777217, 16777218.0f}, {INT_MAX, 2147483648.0f}};
  for (const auto& c : cases) {
    settings->SetInt("HighestScore", c.stored);
    EXPECT_EQ(settings->GetFloat("HighestScore"), c.read) << c.stored;
    EXPECT_GE(double(settings->GetFloat("HighestScore")), double(c.stored));
  }
}

TEST_P(StoredSettingsTest, ObserverHearsEveryWriteWithItsType) {
  std::vector<std::pair<std::string, StoredValue>> writes;
  settings->SetWriteObserver(
      [&](const std::string& key, StoredValue value) { writes.emplace_back(key, value); });
  settings->SetFloat("CurrentHighestScore", 12.5f);
  settings->SetFloat("CurrentHighestScore", 12.5f);
  settings->SetInt("IgnoreTutorialLevel", 1);

  ASSERT_EQ(writes.size(), 3u);
  EXPECT_EQ(writes[0], (std::pair<std::string, StoredValue>{"CurrentHighestScore", 12.5f}));
  EXPECT_EQ(writes[1], writes[0]);
  EXPECT_EQ(writes[2], (std::pair<std::string, StoredValue>{"IgnoreTutorialLevel", 1}));
  EXPECT_TRUE(std::holds_alternative<int>(writes[2].second));
}

TEST_P(StoredSettingsTest, ListingIsSortedByKey) {
  settings->SetInt("b", 2);
  settings->SetFloat("a", 1.5f);
  std::vector<std::string> keys;
  for (const auto& [key, value] : settings->All()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"a", "b"}));
}

INSTANTIATE_TEST_SUITE_P(Stores, StoredSettingsTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "File" : "Memory"; });

TEST(MemoryStoredSettingsTest, SeedingDoesNotCountAsAWrite) {
  MemoryStoredSettings settings({{"HighestScore", 40.0f}});
  int writes = 0;
  settings.SetWriteObserver([&](const std::string&, StoredValue) { ++writes; });
  settings.Seed("IgnoreTutorialLevel", 1);
  EXPECT_EQ(settings.GetFloat("HighestScore"), 40.0f);
  EXPECT_EQ(settings.GetInt("IgnoreTutorialLevel"), 1);
  EXPECT_EQ(writes, 0);
}

}  // namespace
}  // namespace cp
