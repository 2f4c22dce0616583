/*
 * Gathers object names, component types and level part names from the JSON files directly inside
 * two folders. All reading happens in the constructor: ScanFolder parses each file and hands its
 * "root" object and the entries of its "objects" list to CollectNames, which walks down the
 * children. The lookups afterwards only read the filled sets.
 */
#include "runner/ContentNames.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "platform/core/FileText.h"
#include "platform/json/JsonText.h"

namespace catpack {
namespace {

using nlohmann::json;

using NameSet = std::set<std::string, std::less<>>;

// Records this object's name and component types, then does the same for its children, depth
// first. A member that is absent or of the wrong kind is passed over, so odd content adds fewer
// names instead of throwing.
void CollectNames(const json& object, NameSet& names, NameSet& types) {
  if (!object.is_object()) return;
  if (auto name = object.find("name"); name != object.end() && name->is_string())
    names.insert(name->get<std::string>());
  if (auto components = object.find("components"); components != object.end() && components->is_array())
    for (auto& component : *components)
      if (component.is_object() && component.contains("type") && component["type"].is_string())
        types.insert(component["type"].get<std::string>());
  if (auto children = object.find("children"); children != object.end() && children->is_array())
    for (auto& child : *children) CollectNames(child, names, types);
}

// Looks at direct children only; a grandchild of that name does not count.
bool HasChild(const json& object, std::string_view name) {
  if (!object.is_object() || !object.contains("children") || !object["children"].is_array()) return false;
  return std::any_of(object["children"].begin(), object["children"].end(), [&](const json& child) {
    return child.is_object() && child.contains("name") && child["name"].is_string() &&
           child["name"].get<std::string>() == name;
  });
}

}  // namespace

ContentNames::ContentNames(const std::filesystem::path& assetRoot) {
  ScanFolder(assetRoot / "scenes");
  ScanFolder(assetRoot / "templates");
}

std::string ContentNames::LevelPartProblem(const std::string& name) const {
  if (levelParts.contains(name)) return "";
  std::string known;
  // The set is ordered, so the list comes out sorted, such as "A, B".
  for (const auto& part : levelParts) known.append(known.empty() ? "" : ", ").append(part);
  return "no level part \"" + name + "\"; the level parts are " + (known.empty() ? "none" : known);
}

void ContentNames::ScanFolder(const std::filesystem::path& folder) {
  std::error_code error;
  std::vector<std::filesystem::path> files;
  // With an error code given, a folder that cannot be opened yields an iterator already at its
  // end, so it adds no names and does not throw.
  for (auto& entry : std::filesystem::directory_iterator(folder, error))
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  for (auto& file : files) {
    // A file that does not parse is reported by the content loader when it is used.
    const std::optional<std::string> text = cp::ReadFileText(file);
    std::string error;
    const std::optional<json> parsed = text ? cp::JsonText::Parse(*text, error) : std::nullopt;
    if (!parsed || !parsed->is_object()) continue;
    const json& document = *parsed;
    // A level part goes by its file name, not by its root's name: a root with an "EndPosition"
    // child in Hill.json makes the part "Hill".
    if (auto root = document.find("root"); root != document.end()) {
      CollectNames(*root, objects, componentTypes);
      if (HasChild(*root, "EndPosition")) levelParts.insert(file.stem().string());
    }
    if (auto list = document.find("objects"); list != document.end() && list->is_array())
      for (auto& object : *list) CollectNames(object, objects, componentTypes);
  }
}

}  // namespace catpack
