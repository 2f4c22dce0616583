#pragma once
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace catpack {

// The object names that the scenes and templates below an asset root can build, so a scenario that names an
// object no content has can be refused before it runs. Template instances count under their own name and
// under their root's.
class ContentNames {
 public:
  explicit ContentNames(const std::filesystem::path& assetRoot);

  bool HasObject(std::string_view name) const { return objects.find(name) != objects.end(); }
  const std::set<std::string, std::less<>>& Objects() const { return objects; }
  // Every component type the content names.
  const std::set<std::string, std::less<>>& ComponentTypes() const { return componentTypes; }
  // The level part templates: those whose root has a direct child "EndPosition".
  const std::set<std::string, std::less<>>& LevelParts() const { return levelParts; }
  // Why `name` is no level part, listing those there are; "" when it is one.
  std::string LevelPartProblem(const std::string& name) const;

 private:
  void ScanFolder(const std::filesystem::path& folder);

  std::set<std::string, std::less<>> objects;
  std::set<std::string, std::less<>> componentTypes;
  std::set<std::string, std::less<>> levelParts;
};

}  // namespace catpack
