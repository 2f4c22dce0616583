/*
 * Turns scene and template JSON into checked specs, and specs into live objects. SpecParser reads
 * the whole tree first and resolves references second; SpecBuilder likewise makes all objects
 * first and sets their fields second. The two meet in FieldSpec: the parser appends resolved
 * targets, templates and methods in the order it visits the values, and the builder takes them out
 * in that same order. Parsed scenes and templates are cached by name, and a template is loaded
 * when a file that names it is parsed. Overrides are checked when added and written after the
 * fields of each build.
 */
#include "platform/content/ContentLibrary.h"

#include <limits>

#include "platform/content/ContentSpec.h"
#include "platform/core/FileText.h"
#include "platform/json/JsonText.h"

namespace cp {

using nlohmann::json;

// ---- Templates -----------------------------------------------------------------------------------------

class ContentLibrary::LoadedTemplate : public Template {
 public:
  LoadedTemplate(ContentLibrary& library, std::string name) : library(library), name(std::move(name)) {}
  const std::string& Name() const override { return name; }
  // A template file has exactly one root, so the first built object is the whole instance. It is
  // built without a parent; BuildNode attaches it afterwards.
  Object& Build(World& world) const override { return *library.Build(world, *spec, nullptr).front(); }
  const ObjectSpec& Root() const { return *spec->roots.front(); }

  ContentLibrary& library;
  std::string name;
  // Null while the file is still being parsed; GetTemplate refuses to hand out a template in that
  // state.
  std::unique_ptr<FileSpec> spec;
};

// ---- Parsing and checking ------------------------------------------------------------------------------

namespace {

// Both size limits are inclusive, and each element must be a number, which is what lets ToVec3
// index and convert without checks.
bool IsVector(const json& value, std::size_t minSize, std::size_t maxSize) {
  if (!value.is_array() || value.size() < minSize || value.size() > maxSize) return false;
  for (auto& element : value)
    if (!element.is_number()) return false;
  return true;
}

// Expects a value that passed IsVector with at least two elements. A missing z becomes 0: [3, 4]
// gives (3, 4, 0).
Vec3 ToVec3(const json& value) {
  return {value[0].get<float>(), value[1].get<float>(), value.size() > 2 ? value[2].get<float>() : 0.0f};
}

const char* KindName(FieldKind kind) {
  switch (kind) {
    case FieldKind::Int:
      return "a whole number";
    case FieldKind::Float:
      return "a number";
    case FieldKind::Bool:
      return "true or false";
    case FieldKind::String:
      return "a string";
    case FieldKind::Vec2:
      return "[x, y]";
    case FieldKind::Vec3:
      return "[x, y] or [x, y, z]";
    case FieldKind::Enum:
      return "one of the named values";
    case FieldKind::ObjectRef:
      return "an object path or null";
    case FieldKind::ComponentRef:
      return "an object path or null";
    case FieldKind::TemplateRef:
      return "a template name or null";
    case FieldKind::Action:
      return "{\"object\", \"component\", \"method\"}";
    case FieldKind::List:
      return "a list";
  }
  return "?";
}

bool IsPlainKind(FieldKind kind) {
  return kind == FieldKind::Int || kind == FieldKind::Float || kind == FieldKind::Bool ||
         kind == FieldKind::String || kind == FieldKind::Vec2 || kind == FieldKind::Vec3 ||
         kind == FieldKind::Enum;
}

// Checks a plain value (no references) against its field; returns an error text or "".
std::string CheckPlain(const FieldInfo& field, const json& value) {
  bool ok = false;
  switch (field.kind) {
    case FieldKind::Int:
      // The range is tested in the wider type before WritePlain narrows the value to int: with a
      // 32-bit int, 3000000000 exceeds 2147483647 and is refused. A number held as floating point
      // is refused too, even when it is whole.
      ok = value.is_number_integer() && value.get<long long>() >= std::numeric_limits<int>::min() &&
           value.get<long long>() <= std::numeric_limits<int>::max();
      break;
    case FieldKind::Float:
      ok = value.is_number();
      break;
    case FieldKind::Bool:
      ok = value.is_boolean();
      break;
    case FieldKind::String:
      ok = value.is_string();
      break;
    case FieldKind::Vec2:
      ok = IsVector(value, 2, 2);
      break;
    case FieldKind::Vec3:
      ok = IsVector(value, 2, 3);
      break;
    case FieldKind::Enum:
      if (value.is_string())
        for (auto& [text, number] : field.enumValues) ok = ok || text == value.get<std::string>();
      break;
    // References, actions and lists would be reported as errors here; CheckField sends only plain
    // kinds to this function.
    default:
      break;
  }
  return ok ? "" : std::string("expected ") + KindName(field.kind) + ", got " + JsonText::Brief(value);
}

// Expects a value that CheckPlain accepted and an address of the C++ type belonging to the kind.
// The conversions are not checked again.
void WritePlain(const FieldInfo& field, void* address, const json& value) {
  switch (field.kind) {
    case FieldKind::Int:
      *static_cast<int*>(address) = value.get<int>();
      break;
    case FieldKind::Float:
      *static_cast<float*>(address) = value.get<float>();
      break;
    case FieldKind::Bool:
      *static_cast<bool*>(address) = value.get<bool>();
      break;
    case FieldKind::String:
      // Into the member's own storage: room a component made for its text is kept.
      static_cast<std::string*>(address)->assign(value.get_ref<const std::string&>());
      break;
    case FieldKind::Vec2:
      *static_cast<Vec2*>(address) = ToVec3(value).XY();
      break;
    case FieldKind::Vec3:
      *static_cast<Vec3*>(address) = ToVec3(value);
      break;
    case FieldKind::Enum:
      // Enum members are written through an int pointer, so a described enum must have int as its
      // underlying representation. The text is known to match one of the names, as CheckPlain has
      // compared it with the same table.
      for (auto& [text, number] : field.enumValues)
        if (text == value.get<std::string>()) *static_cast<int*>(address) = number;
      break;
    default:
      break;
  }
}

// Gives a form for inspection, which is not always what content would hold: a reference reads as
// the name of its object rather than its path, an action as its text, and a list as its length. An
// empty reference reads as JSON null.
json ReadValue(const FieldInfo& field, void* address) {
  switch (field.kind) {
    case FieldKind::Int:
      return *static_cast<int*>(address);
    case FieldKind::Float:
      return *static_cast<float*>(address);
    case FieldKind::Bool:
      return *static_cast<bool*>(address);
    case FieldKind::String:
      return *static_cast<std::string*>(address);
    case FieldKind::Vec2: {
      auto v = *static_cast<Vec2*>(address);
      return json::array({v.x, v.y});
    }
    case FieldKind::Vec3: {
      auto v = *static_cast<Vec3*>(address);
      return json::array({v.x, v.y, v.z});
    }
    case FieldKind::Enum:
      // When several names share a number, the first in the table is returned. A number without a
      // name is returned as the number itself.
      for (auto& [text, number] : field.enumValues)
        if (number == *static_cast<int*>(address)) return text;
      return *static_cast<int*>(address);
    case FieldKind::ObjectRef: {
      auto* object = *static_cast<Object**>(address);
      return object ? json(object->name) : json(nullptr);
    }
    case FieldKind::ComponentRef: {
      auto* component = *static_cast<Component**>(address);
      return component ? json(component->GetObject().name) : json(nullptr);
    }
    case FieldKind::TemplateRef: {
      auto* source = *static_cast<const Template**>(address);
      return source ? json(source->Name()) : json(nullptr);
    }
    case FieldKind::Action:
      return static_cast<Action*>(address)->name;
    case FieldKind::List:
      return field.listSize(address);  // lists report their length
  }
  return nullptr;
}

}  // namespace

// Turns one file's JSON into checked specs. Every error names the file, the object path and the field.
class SpecParser {
 public:
  SpecParser(ContentLibrary& library, const std::string& fileName) : library(library), fileName(fileName) {}

  std::unique_ptr<FileSpec> Parse(const json& document, bool isTemplate) {
    auto file = std::make_unique<FileSpec>();
    file->fileName = fileName;
    if (!document.is_object()) Fail("", "the file must hold a JSON object");
    // Unknown members are refused before anything is parsed, so a scene's "objects" in a template
    // file, or "root" in a scene file, is an error.
    for (auto& [key, value] : document.items())
      if (key != (isTemplate ? "root" : "objects")) Fail("", "unknown member \"" + key + "\"");
    if (isTemplate) {
      if (!document.contains("root")) Fail("", "missing member \"root\"");
      file->roots.push_back(ParseObject(document["root"], ""));
    } else {
      // A scene without "objects" is valid and has no roots, whereas a template must have its
      // root. The default makes value return a temporary, which the const reference keeps alive to
      // the end of the block.
      const json& objects = document.value("objects", json::array());
      if (!objects.is_array()) Fail("", "\"objects\" must be a list");
      for (auto& object : objects) file->roots.push_back(ParseObject(object, ""));
    }
    // References may point anywhere in the file, so they are checked once the whole tree is known.
    current = file.get();
    for (auto& root : file->roots) CheckReferences(*root, root->name);
    return file;
  }

  // Checks one value outside any file (an override): plain values, template references, lists of them.
  void CheckValue(FieldSpec& field) { CheckField(*field.field, field.value, field, ""); }

 private:
  // An empty path is left out of the message together with its colon, so errors about the file as
  // a whole read as the file name and the message.
  [[noreturn]] void Fail(const std::string& path, const std::string& message) const {
    throw ContentError(fileName + ": " + (path.empty() ? "" : path + ": ") + message);
  }

  // Builds the spec of one object and, through ParseMember, of everything below it. Reference
  // fields are stored unresolved, because the objects they name may come later in the file.
  std::unique_ptr<ObjectSpec> ParseObject(const json& node, const std::string& parentPath) {
    if (!node.is_object()) Fail(parentPath, "an object must be a JSON object");
    auto spec = std::make_unique<ObjectSpec>();
    spec->hasName = node.contains("name");
    if (spec->hasName && !node["name"].is_string()) Fail(parentPath, "\"name\" must be a string");
    if (node.contains("template")) {
      if (!node["template"].is_string()) Fail(parentPath, "\"template\" must be a template name");
      // This may load and parse another file before it returns. A template that is still being
      // loaded further up the call chain makes it throw, which ends circular nesting.
      spec->instanceOf = &library.GetTemplate(node["template"].get<std::string>());
      // An instance without a name of its own goes by the template's name, both in paths and in
      // error messages.
      spec->name = spec->hasName ? node["name"].get<std::string>() : spec->instanceOf->Name();
    } else {
      if (!spec->hasName)
        Fail(parentPath.empty() ? "(object)" : parentPath + "/(object)", "missing \"name\"");
      spec->name = node["name"].get<std::string>();
    }
    const std::string path = parentPath.empty() ? spec->name : parentPath + "/" + spec->name;
    for (auto& [key, value] : node.items()) ParseMember(*spec, key, value, path);
    return spec;
  }

  // The has flags record which members the file gave. BuildNode needs them for template instances,
  // where a member that was not given must leave the template's value alone.
  void ParseMember(ObjectSpec& spec, const std::string& key, const json& value, const std::string& path) {
    auto need = [&](bool ok, const char* what) {
      if (!ok) Fail(path, "\"" + key + "\" must be " + what);
    };
    if (key == "name" || key == "template") return;
    if (key == "tag") {
      need(value.is_string(), "a string");
      spec.tag = value.get<std::string>();
      spec.hasTag = true;
    } else if (key == "layer") {
      need(value.is_number_integer() && value.get<long long>() >= 0 && value.get<long long>() < 32,
           "a layer number from 0 to 31");
      spec.layer = value.get<int>();
      spec.hasLayer = true;
    } else if (key == "active") {
      need(value.is_boolean(), "true or false");
      spec.active = value.get<bool>();
      spec.hasActive = true;
    } else if (key == "position") {
      need(IsVector(value, 2, 3), "[x, y] or [x, y, z]");
      spec.position = ToVec3(value);
      spec.hasPosition = true;
    } else if (key == "scale") {
      need(IsVector(value, 2, 3), "[x, y] or [x, y, z]");
      spec.scale = ToVec3(value);
      spec.hasScale = true;
      // ToVec3 fills a missing z with 0, which is right for a position but would flatten a scale:
      // [2, 3] must become (2, 3, 1).
      if (value.size() == 2) spec.scale.z = 1;
    } else if (key == "rotation") {
      need(value.is_number(), "a number of degrees");
      spec.rotation = value.get<float>();
      spec.hasRotation = true;
    } else if (key == "components" && !spec.instanceOf) {
      need(value.is_array(), "a list");
      for (auto& component : value) spec.components.push_back(ParseComponent(component, path));
    } else if (key == "children" && !spec.instanceOf) {
      need(value.is_array(), "a list");
      for (auto& child : value) spec.children.push_back(ParseObject(child, path));
    } else {
      // "components" and "children" on a template instance also end up here: an instance can
      // change the members of its root object but cannot add to the template's tree.
      Fail(path, "unknown member \"" + key + "\"");
    }
  }

  ComponentSpec ParseComponent(const json& node, const std::string& path) {
    if (!node.is_object() || !node.contains("type") || !node["type"].is_string())
      Fail(path, "a component must be an object with a \"type\"");
    const std::string type = node["type"].get<std::string>();
    ComponentSpec spec{library.Registry().Find(type), {}};
    if (!spec.entry) Fail(path + "/" + type, "unknown component type");
    for (auto& [key, value] : node.items()) {
      if (key == "type") continue;
      const FieldInfo* field = spec.entry->fields.Find(key);
      // A field with a static address belongs to the type and not to one component, so content
      // cannot set it and it is reported as unknown.
      if (!field || field->staticAddress) Fail(path + "/" + type + "." + key, "unknown field");
      if (field->inspectOnly) Fail(path + "/" + type + "." + key, "read-only: shown for inspection, not set");
      // The four empty lists are filled later by CheckField with the resolved targets, templates,
      // methods and action types.
      spec.fields.push_back({field, value, {}, {}, {}, {}});
    }
    // Catches required fields that are absent. One that is present but null passes this loop and
    // is refused in CheckField.
    for (auto& field : spec.entry->fields.All()) {
      if (!field.required || !field.IsEditorValue()) continue;
      const bool given = node.contains(field.name);
      if (!given) Fail(path + "/" + type + "." + field.name, "missing (this field is required)");
    }
    return spec;
  }

  // Must run once per spec, since CheckField appends to the lists of each field and a second run
  // would put the entries in twice. Instances have no components or children of their own here;
  // those were checked with the template's file.
  void CheckReferences(ObjectSpec& spec, const std::string& path) {
    for (auto& component : spec.components)
      for (auto& field : component.fields)
        CheckField(*field.field, field.value, field,
                   path + "/" + component.entry->type->name + "." + field.field->name);
    for (auto& child : spec.children) CheckReferences(*child, path + "/" + child->name);
  }

  // Checks a value and appends what it refers to. A list calls this for each element with the same
  // output, so the entries of nested lists end up in one flat sequence. Null adds an empty entry
  // to keep the positions aligned: for object references, ["A", null, "B"] gives three targets
  // with the middle one empty. Plain values add nothing. SpecBuilder::Write relies on exactly this
  // order.
  void CheckField(const FieldInfo& info, const json& value, FieldSpec& out, const std::string& where) {
    if (info.required && value.is_null()) Fail(where, "must name something, not null");
    if (IsPlainKind(info.kind)) {
      if (auto error = CheckPlain(info, value); !error.empty()) Fail(where, error);
      return;
    }
    switch (info.kind) {
      case FieldKind::ObjectRef:
      case FieldKind::ComponentRef:
        out.targets.push_back(value.is_null() ? TargetSpec{} : ResolveTarget(info, value, where));
        return;
      case FieldKind::TemplateRef:
        out.templates.push_back(value.is_null() ? nullptr : ResolveTemplate(info, value, where));
        return;
      case FieldKind::Action:
        ResolveAction(value, out, where);
        return;
      case FieldKind::List:
        if (!value.is_array()) Fail(where, std::string("expected a list, got ") + JsonText::Brief(value));
        if (value.size() < info.minCount)
          Fail(where, "needs at least " + std::to_string(info.minCount) + " entries, has " +
                          std::to_string(value.size()));
        // The index in the error path counts from 0, so a fault in the second entry is reported at
        // [1].
        for (std::size_t i = 0; i < value.size(); ++i)
          CheckField(*info.element, value[i], out, where + "[" + std::to_string(i) + "]");
        return;
      default:
        return;
    }
  }

  // Walks a path from the file's top. Below a template instance it walks the template's own tree, so content
  // may name objects inside instances: `target` gets the file's node and the path below it.
  const ObjectSpec* FindPath(const std::string& path, TargetSpec& target) const {
    // With Enemy a template instance, "Enemy/Body/Eye" sets the node to Enemy and the inside path
    // to "Body/Eye". With no instance on the way, the node moves along to the last object and the
    // inside path stays empty.
    target = {};
    const ObjectSpec* node = nullptr;
    bool belowInstance = false;
    std::string_view rest = path;
    // An empty path never enters the loop and yields null, which callers report as a missing
    // object. A trailing slash leaves nothing to look up, so "A/" ends at A.
    while (!rest.empty()) {
      const auto slash = rest.find('/');
      const std::string_view name = rest.substr(0, slash);
      rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
      const auto& candidates = node ? Resolved(*node).children : current->roots;
      const ObjectSpec* next = nullptr;
      // The first sibling with the name is taken, so a later one of the same name cannot be
      // reached by path.
      for (auto& candidate : candidates)
        if (candidate->name == name) {
          next = candidate.get();
          break;
        }
      if (!next) return nullptr;
      if (belowInstance)
        target.inside.append(target.inside.empty() ? "" : "/").append(name);
      else
        target.node = next;
      // Stays true for the rest of the walk. Nodes below an instance belong to the template's
      // spec, which another SpecBuilder builds, so this file's builder has no object recorded for
      // them and needs the path instead.
      belowInstance = belowInstance || next->instanceOf;
      node = next;
    }
    return node;
  }

  // The spec of an instance holds no components or children, so its template's root is examined in
  // its place. The cast relies on instance templates coming from GetTemplate, which creates
  // LoadedTemplate objects.
  static const ObjectSpec& Resolved(const ObjectSpec& node) {
    return node.instanceOf ? static_cast<const ContentLibrary::LoadedTemplate*>(node.instanceOf)->Root()
                           : node;
  }

  // Looks at the children stored in the given spec itself, so callers pass a resolved node;
  // HasComponent does the resolving on its own.
  static bool HasChild(const ObjectSpec& node, const std::string& name) {
    for (auto& child : node.children)
      if (child->name == name) return true;
    return false;
  }

  static bool HasComponent(const ObjectSpec& node, const ComponentType* type) {
    for (auto& component : Resolved(node).components)
      if (component.entry->type == type) return true;
    return false;
  }

  // Checks the reference against the specs, before any object exists, so a wrong path, a missing
  // component or a missing required child fails when the file is loaded and not when it is built.
  TargetSpec ResolveTarget(const FieldInfo& info, const json& value, const std::string& where) {
    if (!value.is_string())
      Fail(where, std::string("expected an object path, got ") + JsonText::Brief(value));
    TargetSpec target;
    const ObjectSpec* found = FindPath(value.get<std::string>(), target);
    if (!found) Fail(where, "no object at \"" + value.get<std::string>() + "\"");
    if (info.kind == FieldKind::ComponentRef && !HasComponent(*found, info.componentType))
      Fail(where, "\"" + value.get<std::string>() + "\" has no " + info.componentType->name);
    if (!info.requiredChild.empty() && !HasChild(Resolved(*found), info.requiredChild))
      Fail(where, "\"" + value.get<std::string>() + "\" has no child \"" + info.requiredChild + "\"");
    return target;
  }

  const Template* ResolveTemplate(const FieldInfo& info, const json& value, const std::string& where) {
    if (!value.is_string())
      Fail(where, std::string("expected a template name, got ") + JsonText::Brief(value));
    // Loads the template now, so a missing or faulty one is reported while the naming file is
    // checked. A template reference to a file still being loaded is refused just like nesting,
    // which guarantees that the root read below exists.
    const Template& source = library.GetTemplate(value.get<std::string>());
    if (!info.requiredChild.empty()) {
      const ObjectSpec& root = static_cast<const ContentLibrary::LoadedTemplate&>(source).Root();
      bool found = false;
      for (auto& child : root.children) found = found || child->name == info.requiredChild;
      if (!found)
        Fail(where, "template \"" + source.Name() + "\" has no child \"" + info.requiredChild + "\"");
    }
    return &source;
  }

  // Adds one entry to each of the three lists, for null as well, so that a single index finds the
  // target, the method and the component type of the same action.
  void ResolveAction(const json& value, FieldSpec& out, const std::string& where) {
    if (value.is_null()) {
      out.targets.push_back({});
      out.methods.push_back(nullptr);
      out.actionTypes.push_back(nullptr);
      return;
    }
    if (!value.is_object() || !value.contains("object") || !value.contains("component") ||
        !value.contains("method") || !value["object"].is_string() || !value["component"].is_string() ||
        !value["method"].is_string())
      Fail(where, "expected {\"object\", \"component\", \"method\"}, got " + JsonText::Brief(value));
    TargetSpec target;
    const ObjectSpec* found = FindPath(value["object"].get<std::string>(), target);
    if (!found) Fail(where, "no object at \"" + value["object"].get<std::string>() + "\"");
    const auto* entry = library.Registry().Find(value["component"].get<std::string>());
    if (!entry) Fail(where, "unknown component type \"" + value["component"].get<std::string>() + "\"");
    if (!HasComponent(*found, entry->type))
      Fail(where, "\"" + value["object"].get<std::string>() + "\" has no " + entry->type->name);
    // Only methods that the component type registered in its fields can be named.
    const MethodInfo* method = entry->fields.FindMethod(value["method"].get<std::string>());
    if (!method)
      Fail(where, entry->type->name + " has no method \"" + value["method"].get<std::string>() + "\"");
    out.targets.push_back(target);
    out.methods.push_back(method);
    out.actionTypes.push_back(entry);
  }

  ContentLibrary& library;
  // A reference, so the string must outlive the parser; parsers are therefore used within a single
  // expression.
  const std::string& fileName;
  // The file whose roots a path starts from. It is set once the tree is complete and stays null
  // when an override is checked, which is why overrides may not name objects.
  const FileSpec* current = nullptr;
};

// Builds objects from checked specs.
class SpecBuilder {
 public:
  explicit SpecBuilder(World& world) : world(world) {}

  Object& BuildNode(const ObjectSpec& spec, Object* parent) {
    // A template instance comes back complete: its own builder has already set the fields of
    // everything inside it, and this builder only adds what the file says about its root.
    Object& object = spec.instanceOf ? spec.instanceOf->Build(world) : world.BuildObject(spec.name, parent);
    if (spec.instanceOf) {
      object.SetParent(parent, false);
      if (spec.hasName) object.name = spec.name;
    }
    // A plain object takes all these members from the spec, defaults included. An instance takes
    // those the file gave: with a template at (1, 2, 0) and an instance that sets just its tag,
    // the position stays (1, 2, 0).
    if (!spec.instanceOf || spec.hasTag) object.tag = spec.tag;
    if (!spec.instanceOf || spec.hasLayer) object.layer = spec.layer;
    if (!spec.instanceOf || spec.hasActive) object.SetActive(spec.active);
    if (!spec.instanceOf || spec.hasPosition) object.SetLocalPosition(spec.position);
    if (!spec.instanceOf || spec.hasScale) object.SetLocalScale(spec.scale);
    if (!spec.instanceOf || spec.hasRotation) object.SetLocalRotation(spec.rotation);
    // For an instance this records the root alone; objects inside it are found by path in Target.
    made[&spec] = &object;
    for (auto& component : spec.components) {
      Component& added = object.AddComponent(component.entry->make(), *component.entry->type);
      // Keeps pointers to the component and its spec, so both must stay alive until SetFields has
      // run.
      pending.push_back({&added, &component});
    }
    for (auto& child : spec.children) BuildNode(*child, &object);
    return object;
  }

  // Sets every field once the whole tree exists, so references may point forward.
  void SetFields() {
    for (auto& [component, spec] : pending)
      for (auto& field : spec->fields) WriteField(*component, field);
  }

  void WriteField(Component& component, const FieldSpec& field) {
    // The count starts afresh for each field, as each FieldSpec has its own lists.
    std::size_t next = 0;
    Write(*field.field, field.field->AddressIn(component), field.value, field, next);
  }

 private:
  void Write(const FieldInfo& info, void* address, const json& value, const FieldSpec& spec,
             std::size_t& next) {
    // Mirrors CheckField: each reference or action takes one entry and moves the counter on, even
    // when it is null. One counter is enough because a field, however deeply its lists nest, ends
    // in a single element kind and so uses one set of lists.
    switch (info.kind) {
      case FieldKind::ObjectRef:
        *static_cast<Object**>(address) = Target(spec.targets[next++]);
        return;
      case FieldKind::ComponentRef: {
        Object* object = Target(spec.targets[next++]);
        *static_cast<Component**>(address) = object ? info.findComponent(*object) : nullptr;
        return;
      }
      case FieldKind::TemplateRef:
        *static_cast<const Template**>(address) = spec.templates[next++];
        return;
      case FieldKind::Action: {
        auto& action = *static_cast<Action*>(address);
        const std::size_t i = next++;
        Object* object = Target(spec.targets[i]);
        // Clears the action first, so a null in content also removes a default that the component
        // set for itself.
        action = {};
        if (!object) return;
        // The loop does not stop at a match, so with several components of the type the last one
        // becomes the target.
        for (auto& component : object->Components())
          if (&component->Type() == spec.actionTypes[i]->type) action.target = component.get();
        action.method = spec.methods[i]->call;
        action.name = spec.actionTypes[i]->type->name + "." + spec.methods[i]->name;
        return;
      }
      case FieldKind::List:
        // Resized before any element address is taken, since growing a list may move its elements.
        // An empty JSON list empties the member.
        info.listResize(address, value.size());
        for (std::size_t i = 0; i < value.size(); ++i)
          Write(*info.element, info.listElement(address, i), value[i], spec, next);
        return;
      default:
        WritePlain(info, address, value);
    }
  }

  // Translates a checked target into a live object. A null node stands for a null in content. For
  // "Enemy/Body/Eye" with Enemy an instance, it looks up the object made for Enemy and walks
  // "Body/Eye" below it.
  Object* Target(const TargetSpec& target) const {
    if (!target.node) return nullptr;
    // Throws if the node was not built by this builder; all nodes must be made before the first
    // field is written, as SetFields ensures by running last.
    Object* object = made.at(target.node);
    return target.inside.empty() ? object : object->FindPath(target.inside);
  }

  World& world;
  // Maps each spec node of this file to the object made from it, so references can be resolved
  // without searching by name.
  std::map<const ObjectSpec*, Object*> made;
  std::vector<std::pair<Component*, const ComponentSpec*>> pending;
};

// ---- The library ---------------------------------------------------------------------------------------

ContentLibrary::ContentLibrary(std::filesystem::path root, ComponentRegistry& registry)
    : assets(std::move(root)), registry(registry) {}

// Defined in this file because destroying the loaded templates needs the complete LoadedTemplate
// type.
ContentLibrary::~ContentLibrary() = default;

std::unique_ptr<FileSpec> ContentLibrary::Parse(const json& document, const std::string& fileName,
                                                bool isTemplate) {
  return SpecParser(*this, fileName).Parse(document, isTemplate);
}

static json ParseJson(std::string_view text, const std::string& fileName) {
  std::string error;
  std::optional<json> document = JsonText::Parse(text, error);
  if (!document) throw ContentError(fileName + ": " + error);
  return std::move(*document);
}

const Template& ContentLibrary::GetTemplate(std::string_view name) {
  if (auto found = templates.find(name); found != templates.end()) {
    // An entry that is also marked as loading means that the request came from within its own
    // parsing: if A contains B and B contains A, the second request for A arrives here.
    if (loading.contains(name))
      throw ContentError((Root() / "templates" / (std::string(name) + ".json")).string() + ": template \"" +
                         std::string(name) + "\" contains itself");
    return *found->second;
  }
  const std::string fileName = (Root() / "templates" / (std::string(name) + ".json")).string();
  const auto text = ReadFileText(fileName);
  if (!text) throw ContentError(fileName + ": no such template \"" + std::string(name) + "\"");
  auto loaded = std::make_unique<LoadedTemplate>(*this, std::string(name));
  // The entry goes in before parsing so that nested requests can find it and detect a cycle. The
  // reference to it is used again after the parse, so it must survive the entries that nested
  // loads add to the map.
  auto& slot = templates[std::string(name)];
  slot = std::move(loaded);
  loading.insert(std::string(name));
  try {
    slot->spec = Parse(ParseJson(*text, fileName), fileName, true);
  } catch (...) {
    // Both marks are undone, so a later request reads the file again and does not find an entry
    // without a spec. The error then goes on to the caller, and templates that contain this one
    // are undone the same way.
    loading.erase(std::string(name));
    templates.erase(std::string(name));
    throw;
  }
  loading.erase(std::string(name));
  return *slot;
}

// The scene is stored only after it has parsed, so a failed load leaves nothing behind and the
// next call tries the file again. Once stored, later changes to the file are not seen.
const FileSpec& ContentLibrary::LoadScene(std::string_view sceneName) {
  if (auto found = scenes.find(sceneName); found != scenes.end()) return *found->second;
  const std::string fileName = (Root() / "scenes" / (std::string(sceneName) + ".json")).string();
  const auto text = ReadFileText(fileName);
  if (!text) throw ContentError(fileName + ": no such scene");
  auto spec = Parse(ParseJson(*text, fileName), fileName, false);
  return *(scenes[std::string(sceneName)] = std::move(spec));
}

void ContentLibrary::CheckScene(std::string_view sceneName) {
  // The spec stays cached, so a BuildScene that follows does not parse the file again. Errors
  // reach the caller as exceptions.
  LoadScene(sceneName);
}

void ContentLibrary::CheckText(std::string_view text, const std::string& fileName) {
  const json document = ParseJson(text, fileName);
  // A "root" member marks the text as a template; anything else is checked as a scene. The spec is
  // dropped, but templates it names are loaded and stay cached.
  Parse(document, fileName, document.is_object() && document.contains("root"));
}

std::vector<Object*> ContentLibrary::BuildScene(World& world, std::string_view sceneName) {
  return Build(world, LoadScene(sceneName), nullptr);
}

SceneBuilder ContentLibrary::Scenes(std::vector<std::string> sceneNames) {
  // The names are copied into the returned function, but the library is held by pointer and must
  // outlive it.
  return [this, sceneNames](World& world, int index) {
    if (index < 0 || index >= int(sceneNames.size()))
      throw ContentError("no scene has index " + std::to_string(index));
    return BuildScene(world, sceneNames[index]);
  };
}

// Creates all objects, then writes the fields from content, then the overrides, so an override
// wins over the file. A template instance passes through here twice: in its own build and again as
// part of the tree that contains it. By the second pass it may carry the name the outer file gave
// it, so an override can match either name.
std::vector<Object*> ContentLibrary::Build(World& world, const FileSpec& spec, Object* parent) {
  SpecBuilder builder(world);
  std::vector<Object*> roots;
  for (auto& root : spec.roots) roots.push_back(&builder.BuildNode(*root, parent));
  builder.SetFields();
  if (!overrides.empty()) {
    // Walks the built trees with an explicit stack; the order of visits does not matter, since
    // each object is matched on its own.
    std::vector<Object*> stack(roots.begin(), roots.end());
    while (!stack.empty()) {
      Object* object = stack.back();
      stack.pop_back();
      ApplyOverrides(*object, builder);
      stack.insert(stack.end(), object->Children().begin(), object->Children().end());
    }
  }
  return roots;
}

namespace {

// Object references name objects of one file, which an override made before any file is built cannot.
bool NamesObjects(const FieldInfo& info) {
  // A list is judged by its element type, so a list of object references is refused while a list
  // of template references is allowed.
  if (info.kind == FieldKind::List) return NamesObjects(*info.element);
  return info.kind == FieldKind::ObjectRef || info.kind == FieldKind::ComponentRef ||
         info.kind == FieldKind::Action;
}

}  // namespace

void ContentLibrary::AddOverride(const std::string& objectName, const std::string& componentType,
                                 const std::string& field, const json& value) {
  const std::string where = objectName + "/" + componentType + "." + field;
  const auto* entry = registry.Find(componentType);
  if (!entry) throw ContentError("override " + where + ": unknown component type");
  const FieldInfo* info = entry->fields.Find(field);
  if (!info || info->staticAddress) throw ContentError("override " + where + ": unknown field");
  if (info->inspectOnly)
    throw ContentError("override " + where + ": read-only: shown for inspection, not set");
  // Refused before the value is checked, because resolving an object path needs a current file and
  // the parser made below has none.
  if (NamesObjects(*info))
    throw ContentError("override " + where + ": only plain values and template references can be set");
  auto checked = std::make_shared<FieldSpec>(FieldSpec{info, value, {}, {}, {}, {}});
  // The same checks as for content, including the loading of a named template. The text passed as
  // the file name is what error messages begin with.
  SpecParser(*this, "override " + where).CheckValue(*checked);
  // Affects builds that come after this call. Overrides are applied in the order they were added,
  // so the last one for a field wins, and one whose object name never occurs has no effect.
  overrides.push_back({objectName, entry, std::move(checked)});
}

void ContentLibrary::ApplyOverrides(Object& object, SpecBuilder& builder) const {
  for (auto& change : overrides) {
    // Matches the bare name and not a path, so all objects of that name are changed, wherever they
    // stand in the tree.
    if (change.objectName != object.name) continue;
    // Every component of the type on the object gets the value.
    for (auto& component : object.Components())
      if (&component->Type() == change.entry->type) builder.WriteField(*component, *change.value);
  }
}

// An empty result means that the type is not registered or has no such field; a JSON null inside
// the result means that the field exists and refers to nothing.
std::optional<json> ContentLibrary::ReadField(Component& component, std::string_view field) const {
  const auto* entry = registry.Find(component.Type());
  const FieldInfo* info = entry ? entry->fields.Find(field) : nullptr;
  if (!info) return std::nullopt;
  return ReadValue(*info, info->AddressIn(component));
}

std::optional<json> ContentLibrary::ReadStatic(std::string_view componentType, std::string_view field) const {
  const auto* entry = registry.Find(componentType);
  const FieldInfo* info = entry ? entry->fields.Find(field) : nullptr;
  // Ordinary fields give an empty result too, since without a component they have no address to
  // read.
  if (!info || !info->staticAddress) return std::nullopt;
  return ReadValue(*info, info->staticAddress);
}

}  // namespace cp
