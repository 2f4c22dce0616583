#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentError.h"
#include "platform/core/Resources.h"
#include "platform/core/World.h"

namespace cp {

struct ObjectSpec;
struct FileSpec;
struct FieldSpec;
class SpecBuilder;

// Scenes and templates as JSON files below an asset root:
//   scenes/<name>.json     {"objects": [object, ...]}
//   templates/<name>.json  {"root": object}
// An object is {"name", "tag", "layer", "active", "position", "rotation", "scale", "components": [...],
// "children": [...]} or a template instance {"template": "Name", "name", "position", ...}. A component is
// {"type": "Name", "<field>": value, ...}. References name objects by path from the file's top
// ("Canvas/RevivePanel"), templates by name, handlers as {"object", "component", "method"}.
// Every error is found when the file is loaded and thrown as a ContentError naming file, object and field.
//
// The library owns its asset folder: a frontend provides it to the world (world.Provide(content)), and what
// reads other files of the folder (skeletons, the level table) reaches them through Assets().
class ContentLibrary {
 public:
  explicit ContentLibrary(std::filesystem::path root,
                          ComponentRegistry& registry = ComponentRegistry::Instance());
  ~ContentLibrary();

  // The template of this name, loaded and checked on first use. Throws ContentError.
  const Template& GetTemplate(std::string_view name);
  // Checks a scene file and builds its root objects (not yet adopted). Throws ContentError.
  std::vector<Object*> BuildScene(World& world, std::string_view sceneName);
  // Checks a scene file without building it. Throws ContentError.
  void CheckScene(std::string_view sceneName);
  // A scene builder for the world: scene index i is the file sceneNames[i].
  SceneBuilder Scenes(std::vector<std::string> sceneNames);

  // Parses content text directly (tests and fuzzing); `fileName` is used in messages.
  void CheckText(std::string_view text, const std::string& fileName);

  // Editor-value overrides, applied whenever an object of that name is built with that component: plain
  // values, template references by name and lists of either (not object references, which name objects of
  // one file). Throws ContentError naming the unknown component or field, or a value of the wrong type.
  void AddOverride(const std::string& objectName, const std::string& componentType, const std::string& field,
                   const nlohmann::json& value);

  // Reads an editor field of a live component, or a static field declared with Fields::Static, as JSON, as
  // this library's registry describes them.
  std::optional<nlohmann::json> ReadField(Component& component, std::string_view field) const;
  std::optional<nlohmann::json> ReadStatic(std::string_view componentType, std::string_view field) const;

  const std::filesystem::path& Root() const { return assets.Root(); }
  const Resources& Assets() const { return assets; }
  ComponentRegistry& Registry() const { return registry; }

 private:
  class LoadedTemplate;
  struct Override {
    std::string objectName;
    const ComponentRegistry::Entry* entry;
    std::shared_ptr<const FieldSpec> value;  // checked, templates resolved
  };

  const FileSpec& LoadScene(std::string_view sceneName);
  std::unique_ptr<FileSpec> Parse(const nlohmann::json& document, const std::string& fileName,
                                  bool isTemplate);
  std::vector<Object*> Build(World& world, const FileSpec& spec, Object* parent);
  void ApplyOverrides(Object& object, SpecBuilder& builder) const;

  Resources assets;
  ComponentRegistry& registry;
  std::map<std::string, std::unique_ptr<LoadedTemplate>, std::less<>> templates;
  std::map<std::string, std::unique_ptr<FileSpec>, std::less<>> scenes;
  std::set<std::string, std::less<>> loading;  // templates being loaded, to catch cycles
  std::vector<Override> overrides;

  friend class SpecParser;
  friend class SpecBuilder;
};

}  // namespace cp
