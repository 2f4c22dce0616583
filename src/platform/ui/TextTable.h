#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace cp {

class World;

// The texts shown to the player in every language the game speaks, and the language chosen. A text is
// looked up by what the game or its content writes (in whichever language that is) and comes back in the
// chosen language; a text the table does not know, or knows no translation of, comes back as it is.
// Provided to a world as a service; without one, texts show as written.
class TextTable {
 public:
  // Reads {"texts": [{"zh": "...", "en": "..."}, ...]}. Throws cp::ContentError naming the file and entry.
  static TextTable Load(const std::filesystem::path& file);
  // The table of an asset folder (text/texts.json), or an empty one when the folder has none, speaking the
  // language of `locale`.
  static TextTable FromAssets(const std::filesystem::path& assetFolder, std::string_view locale);

  void Add(std::map<std::string, std::string> translations);
  // "zh", "zh_CN.UTF-8", "en-US", ...: the language part picks the column; one the table lacks falls back
  // to English.
  void SetLocale(std::string_view locale);
  const std::string& Language() const { return language; }
  std::string Translate(std::string_view text) const { return std::string(View(text)); }
  // The same as a view: of the table's own text, or of `text` when the table has no translation.
  std::string_view View(std::string_view text) const;

  // `text` in the language of the world's table, or unchanged when it has none.
  static std::string In(const World& world, std::string_view text) {
    return std::string(ViewIn(world, text));
  }
  static std::string_view ViewIn(const World& world, std::string_view text);
  // The language part of a locale name, lower case ("zh_CN.UTF-8" -> "zh").
  static std::string LanguageOf(std::string_view locale);

 private:
  std::vector<std::map<std::string, std::string>> entries;
  std::string language = "zh";
};

}  // namespace cp
