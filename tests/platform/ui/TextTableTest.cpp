/*
 * Covers the table that turns a text written in one language into the chosen one. Entries are
 * added by hand or loaded from JSON, a locale name selects the language, and labels ask the table
 * they find in their world when they are created. Where no translation can be found the text comes
 * back unchanged.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/content/ContentError.h"
#include "platform/core/World.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextTable.h"

namespace cp {
namespace {

TextTable TwoLanguages() {
  TextTable table;
  table.Add({{"zh", "抓鱼"}, {"en", "Catch the fish!"}});
  table.Add({{"zh", "开始"}, {"en", "Play"}});
  // Has no English text on purpose, to exercise the fallback.
  table.Add({{"zh", "只有中文"}});
  return table;
}

TEST(TextTableTest, TranslatesFromEitherLanguageIntoTheChosenOne) {
  TextTable table = TwoLanguages();
  EXPECT_EQ(table.Language(), "zh");
  EXPECT_EQ(table.Translate("抓鱼"), "抓鱼");
  // Any language's text can serve as the key, so English input finds its entry while Chinese is
  // chosen.
  EXPECT_EQ(table.Translate("Play"), "开始");
  table.SetLocale("en_GB.UTF-8");
  EXPECT_EQ(table.Language(), "en");
  EXPECT_EQ(table.Translate("抓鱼"), "Catch the fish!");
  EXPECT_EQ(table.Translate("Play"), "Play");
  // Unknown texts (numbers, names) and entries without the language stay as written.
  EXPECT_EQ(table.Translate("x 3"), "x 3");
  EXPECT_EQ(table.Translate("只有中文"), "只有中文");
}

TEST(TextTableTest, LocaleNamesPickTheirLanguageAndUnknownOnesFallBackToEnglish) {
  TextTable table = TwoLanguages();
  // Only the leading language part counts, whatever its case, separator or suffix.
  for (const char* chinese : {"zh", "zh_CN", "zh-Hans", "ZH_tw.UTF-8"}) {
    table.SetLocale(chinese);
    EXPECT_EQ(table.Language(), "zh") << chinese;
  }
  for (const char* other : {"en", "en-US", "fr_FR", "", "C"}) {
    table.SetLocale(other);
    EXPECT_EQ(table.Language(), "en") << other;
  }
}

TEST(TextTableTest, LabelsShowInTheWorldsLanguageFromCreation) {
  TextTable table = TwoLanguages();
  table.SetLocale("en");
  World world;
  world.Provide(table);
  // As content builds it: the text is set before creation runs (here, on first activation).
  Object& object = world.NewObject("PopupText");
  // Holds creation back; on an active object it would run within Add, before the text is set, and
  // there would be nothing to translate.
  object.SetActive(false);
  auto& label = object.Add<Text>();
  label.text = "抓鱼";
  object.SetActive(true);
  EXPECT_EQ(label.text, "Catch the fish!");
  EXPECT_EQ(TextTable::In(world, "开始"), "Play");
  World bare;  // no table: texts show as written
  EXPECT_EQ(TextTable::In(bare, "开始"), "开始");
}

TEST(TextTableTest, BadFilesNameTheFileAndEntry) {
  // The process id keeps test processes running side by side from sharing a file.
  const auto file = std::filesystem::temp_directory_path() / ("catpack_texts_" + std::to_string(::getpid()));
  auto expectError = [&](const std::string& body, const std::string& part) {
    // The temporary stream closes at the end of this statement, so the text is on disk before Load
    // reads it.
    std::ofstream(file) << body;
    try {
      TextTable::Load(file);
      ADD_FAILURE() << "no error for " << body;
    } catch (const ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(file.string() + ": " + part), std::string::npos) << e.what();
    }
  };
  expectError("{\"texts\": [", "not valid JSON at byte");
  expectError("[]", "expected {\"texts\"");
  // Indices count from zero, so the stray 3 is entry 1.
  expectError(R"({"texts": [{"zh": "a"}, 3]})", "texts[1]: expected");
  expectError(R"({"texts": [{"zh": 1}]})", "texts[0].zh: expected a text");
  std::filesystem::remove(file);
  // A missing file must raise the same error type as a malformed one.
  EXPECT_THROW(TextTable::Load(file), ContentError);
}

}  // namespace
}  // namespace cp
