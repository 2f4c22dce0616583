#pragma once
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"

namespace cp {

enum class FieldKind {
  Int,
  Float,
  Bool,
  String,
  Vec2,
  Vec3,
  Enum,
  ObjectRef,
  ComponentRef,
  TemplateRef,
  Action,
  List
};

// A handler that content binds by name, e.g. a button's onClick: {"object": "GameSettings",
// "component": "GameSettings", "method": "ReviveBtn"}. Methods are declared with Fields::Method.
struct Action {
  Component* target = nullptr;
  std::function<void(Component&)> method;
  std::string name;  // "Component.Method", for traces and messages
  explicit operator bool() const { return target && method; }
  void operator()() const {
    if (target && method) method(*target);
  }
};

struct MethodInfo {
  std::string name;
  std::function<void(Component&)> call;
};

// One editor field of a component: how to find it in an instance (or the static it names), and what it holds.
// Lists hold elements of one kind; `element` describes them.
struct FieldInfo {
  std::string name;
  FieldKind kind = FieldKind::Int;
  std::function<void*(Component&)> address;  // instance fields
  void* staticAddress = nullptr;             // static fields
  // ComponentRef: the component of the field's type on a referenced object, and that type's name.
  std::function<Component*(Object&)> findComponent;
  const ComponentType* componentType = nullptr;
  // Enum: the names content uses for each value.
  std::vector<std::pair<std::string, int>> enumValues;
  // TemplateRef or ObjectRef (or a list of them): everything referenced must have this direct child.
  std::string requiredChild;
  // The field must be given in content and name something (no null, in lists no null entry).
  bool required = false;
  // List: the fewest entries content may give.
  std::size_t minCount = 0;
  // List: element access.
  std::shared_ptr<FieldInfo> element;
  std::function<std::size_t(void*)> listSize;
  std::function<void(void*, std::size_t)> listResize;
  std::function<void*(void*, std::size_t)> listElement;

  void* AddressIn(Component& component) const { return staticAddress ? staticAddress : address(component); }
  FieldInfo& RequireChild(std::string childName) {
    (element ? element->requiredChild : requiredChild) = std::move(childName);
    return *this;
  }
  FieldInfo& Required() {
    required = true;
    if (element) element->required = true;
    return *this;
  }
  FieldInfo& MinCount(std::size_t count) {
    minCount = count;
    return *this;
  }
};

namespace detail {

template <class V>
struct IsVector : std::false_type {};
template <class V>
struct IsVector<std::vector<V>> : std::true_type {};

template <class V>
void DescribeValue(FieldInfo& info) {
  if constexpr (std::is_same_v<V, int>) {
    info.kind = FieldKind::Int;
  } else if constexpr (std::is_same_v<V, float>) {
    info.kind = FieldKind::Float;
  } else if constexpr (std::is_same_v<V, bool>) {
    info.kind = FieldKind::Bool;
  } else if constexpr (std::is_same_v<V, std::string>) {
    info.kind = FieldKind::String;
  } else if constexpr (std::is_same_v<V, Vec2>) {
    info.kind = FieldKind::Vec2;
  } else if constexpr (std::is_same_v<V, Vec3>) {
    info.kind = FieldKind::Vec3;
  } else if constexpr (std::is_same_v<V, Object*>) {
    info.kind = FieldKind::ObjectRef;
  } else if constexpr (std::is_same_v<V, const Template*>) {
    info.kind = FieldKind::TemplateRef;
  } else if constexpr (std::is_same_v<V, Action>) {
    info.kind = FieldKind::Action;
  } else if constexpr (std::is_pointer_v<V> && std::is_base_of_v<Component, std::remove_pointer_t<V>>) {
    using Target = std::remove_pointer_t<V>;
    info.kind = FieldKind::ComponentRef;
    info.findComponent = [](Object& object) -> Component* { return object.Get<Target>(); };
    info.componentType = &TypeOf<Target>();
  } else if constexpr (IsVector<V>::value) {
    using Element = typename V::value_type;
    info.kind = FieldKind::List;
    info.element = std::make_shared<FieldInfo>();
    info.element->name = info.name;
    DescribeValue<Element>(*info.element);
    info.listSize = [](void* list) { return static_cast<V*>(list)->size(); };
    info.listResize = [](void* list, std::size_t n) { static_cast<V*>(list)->resize(n); };
    info.listElement = [](void* list, std::size_t i) -> void* { return &(*static_cast<V*>(list))[i]; };
  } else {
    static_assert(sizeof(V) == 0, "this field type cannot be set from content");
  }
}

}  // namespace detail

// Takes a copy of one static's value; calling the copy puts that value back.
using StaticKeeper = std::function<std::function<void()>()>;

// The editor fields of a component type, declared once in its `static void Describe(Fields&)`:
//   f.Add("minSpeed", &GameSettings::minSpeed);
//   f.Add("easyLevels", &LevelGenerator::easyLevels).RequireChild("EndPosition");
//   f.Static("bgSpeed", &GameSettings::bgSpeed);   // session state, readable by name for inspection
//   f.SessionState(&MyRemoteConfig::myIC);         // session state that is no field
// Every static of a component is declared here, with Static or SessionState, so that it is kept and put
// back with the others (runner/SessionStatics).
class Fields {
 public:
  template <class C, class V>
  FieldInfo& Add(std::string name, V C::*member) {
    FieldInfo& info = NewField(std::move(name));
    info.address = [member](Component& c) -> void* { return &(static_cast<C&>(c).*member); };
    detail::DescribeValue<V>(info);
    return info;
  }

  template <class C, class E>
  FieldInfo& Enum(std::string name, E C::*member, std::vector<std::pair<std::string, E>> values) {
    static_assert(sizeof(E) == sizeof(int), "enums set from content are int-sized");
    FieldInfo& info = NewField(std::move(name));
    info.kind = FieldKind::Enum;
    info.address = [member](Component& c) -> void* { return &(static_cast<C&>(c).*member); };
    for (auto& [text, value] : values) info.enumValues.emplace_back(text, int(value));
    return info;
  }

  template <class V>
  FieldInfo& Static(std::string name, V* address) {
    FieldInfo& info = NewField(std::move(name));
    info.staticAddress = address;
    detail::DescribeValue<V>(info);
    SessionState(address);
    return info;
  }

  // A static of any copyable type that lives for the session but is no editor value: content can neither
  // set nor read it (keys, records, single-instance slots).
  template <class V>
  void SessionState(V* address) {
    statics.push_back([address] { return [address, saved = *address] { *address = saved; }; });
  }

  // A method that content may bind to an Action (button handlers).
  template <class C>
  void Method(std::string name, void (C::*method)()) {
    methods.push_back({std::move(name), [method](Component& c) { (static_cast<C&>(c).*method)(); }});
  }

  const std::vector<FieldInfo>& All() const { return fields; }
  const std::vector<MethodInfo>& Methods() const { return methods; }
  const std::vector<StaticKeeper>& Statics() const { return statics; }
  const MethodInfo* FindMethod(std::string_view name) const {
    for (auto& method : methods)
      if (method.name == name) return &method;
    return nullptr;
  }
  const FieldInfo* Find(std::string_view name) const {
    for (auto& field : fields)
      if (field.name == name) return &field;
    return nullptr;
  }

 private:
  FieldInfo& NewField(std::string name) {
    fields.emplace_back();
    fields.back().name = std::move(name);
    return fields.back();
  }
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;
  std::vector<StaticKeeper> statics;
};

}  // namespace cp
