#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/content/ComponentRegistry.h"
#include "platform/core/Math.h"

namespace cp {

struct ObjectSpec;

// A referenced object: a node of this file, and, when that node is a template instance, the path below the
// instance's root to the object meant.
struct TargetSpec {
  const ObjectSpec* node = nullptr;
  std::string inside;
};

// A field value as checked at load time. References are resolved to the parsed nodes they name, so that
// building only has to map nodes to the objects made from them.
struct FieldSpec {
  const FieldInfo* field;
  nlohmann::json value;
  std::vector<TargetSpec> targets;         // ObjectRef/ComponentRef/Action, one per list element
  std::vector<const Template*> templates;  // TemplateRef, one per list element
  std::vector<const MethodInfo*> methods;  // Action
  std::vector<const ComponentRegistry::Entry*> actionTypes;  // Action: the component type named
};

struct ComponentSpec {
  const ComponentRegistry::Entry* entry;
  std::vector<FieldSpec> fields;
};

struct ObjectSpec {
  std::string name;
  std::string tag;
  int layer = 0;
  bool active = true;
  Vec3 position;
  Vec3 scale{1, 1, 1};
  float rotation = 0;
  std::vector<ComponentSpec> components;
  std::vector<std::unique_ptr<ObjectSpec>> children;
  // A template instance: the template's tree, renamed and placed by the members given here.
  const Template* instanceOf = nullptr;
  bool hasName = false, hasTag = false, hasLayer = false, hasActive = false, hasPosition = false,
       hasScale = false, hasRotation = false;
};

struct FileSpec {
  std::string fileName;
  std::vector<std::unique_ptr<ObjectSpec>> roots;
};

}  // namespace cp
