/*
 * Translates labels by looking up the given text among the entries and returning the same entry's
 * wording in the chosen language. Entries are loaded first and the locale is set afterwards,
 * because the choice of language depends on what they contain. A text that has no match comes back
 * unchanged.
 */
#include "platform/ui/TextTable.h"

#include <cctype>
#include <nlohmann/json.hpp>

#include "platform/content/ContentError.h"
#include "platform/core/FileText.h"
#include "platform/core/World.h"
#include "platform/json/JsonText.h"

namespace cp {

// Any malformed entry throws with the file name and its index, so a partly filled table is never
// returned.
TextTable TextTable::Load(const std::filesystem::path& file) {
  const std::string name = file.string();
  const auto text = ReadFileText(file);
  if (!text) throw ContentError(name + ": cannot be read");
  std::string error;
  const auto document = JsonText::Parse(*text, error);
  if (!document) throw ContentError(name + ": " + error);
  if (!document->is_object() || !document->contains("texts") || !(*document)["texts"].is_array())
    throw ContentError(name + ": expected {\"texts\": [{\"zh\": \"...\", \"en\": \"...\"}, ...]}");
  const auto& texts = (*document)["texts"];
  TextTable table;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const auto& entry = texts[i];
    const std::string where = name + ": texts[" + std::to_string(i) + "]";
    if (!entry.is_object() || entry.empty())
      throw ContentError(where + ": expected {\"language\": \"text\"}");
    std::map<std::string, std::string> translations;
    for (const auto& [language, value] : entry.items()) {
      if (!value.is_string()) throw ContentError(where + "." + language + ": expected a text");
      translations[language] = value.get<std::string>();
    }
    table.Add(std::move(translations));
  }
  return table;
}

TextTable TextTable::FromAssets(const std::filesystem::path& assetFolder, std::string_view locale) {
  const auto file = assetFolder / "text" / "texts.json";
  // A missing file is no error: the table stays empty and View hands every text back as given.
  TextTable table = std::filesystem::exists(file) ? Load(file) : TextTable{};
  table.SetLocale(locale);
  return table;
}

void TextTable::Add(std::map<std::string, std::string> translations) {
  entries.push_back(std::move(translations));
}

std::string TextTable::LanguageOf(std::string_view locale) {
  std::string out;
  // Stops at the first non-letter, so "en-US" gives "en". The casts matter because the cctype
  // functions are undefined for negative char values.
  for (char ch : locale) {
    if (!std::isalpha(static_cast<unsigned char>(ch))) break;
    out += char(std::tolower(static_cast<unsigned char>(ch)));
  }
  return out;
}

void TextTable::SetLocale(std::string_view locale) {
  language = LanguageOf(locale);
  // One entry with the language is enough to select it; entries lacking it then show their text as
  // given, not in English.
  for (const auto& entry : entries)
    if (entry.contains(language)) return;
  language = "en";
}

// Matches wording in any language, and the first entry that has it wins. The result points into
// the table or into the caller's text, so it must not outlive either.
std::string_view TextTable::View(std::string_view text) const {
  for (const auto& entry : entries)
    for (const auto& [written, value] : entry)
      if (value == text) {
        auto chosen = entry.find(language);
        return chosen == entry.end() ? text : std::string_view(chosen->second);
      }
  return text;
}

std::string_view TextTable::ViewIn(const World& world, std::string_view text) {
  const auto* table = world.TryService<TextTable>();
  return table ? table->View(text) : text;
}

}  // namespace cp
