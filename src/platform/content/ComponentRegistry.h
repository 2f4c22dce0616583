#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/content/Fields.h"

namespace cp {

// Every component type that content may name, with its factory and its editor fields.
class ComponentRegistry {
 public:
  struct Entry {
    ComponentType* type;
    std::function<std::unique_ptr<Component>()> make;
    Fields fields;
  };

  static ComponentRegistry& Instance();

  // Registers T under `name` (idempotent). T's fields come from `static void Describe(Fields&)` if it has
  // one.
  template <class T>
  void Register(std::string name) {
    if (Find(name)) return;
    ComponentType& type = TypeOf<T>();
    type.name = name;
    Entry& entry = entries.emplace_back(Entry{&type, [] { return std::make_unique<T>(); }, {}});
    if constexpr (requires(Fields & f) { T::Describe(f); }) T::Describe(entry.fields);
  }

  const std::deque<Entry>& Entries() const { return entries; }
  const Entry* Find(std::string_view name) const {
    for (auto& entry : entries)
      if (entry.type->name == name) return &entry;
    return nullptr;
  }
  const Entry* Find(const ComponentType& type) const {
    for (auto& entry : entries)
      if (entry.type == &type) return &entry;
    return nullptr;
  }

 private:
  std::deque<Entry> entries;  // stable addresses
};

}  // namespace cp
