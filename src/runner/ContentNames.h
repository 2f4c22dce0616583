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

 private:
  void ScanFolder(const std::filesystem::path& folder);

  std::set<std::string, std::less<>> objects;
  std::set<std::string, std::less<>> componentTypes;
};

}  // namespace catpack
