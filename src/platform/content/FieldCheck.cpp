/*
 * Walks the declared fields of a live component and throws a ContentError at the first reference,
 * or list of references, that breaks its rules. CheckDeclaredFields finds the address of each
 * instance field and passes single references and list entries alike to CheckReference. Nothing in
 * the component is changed, and fields after a failure go unchecked.
 */
#include "platform/content/FieldCheck.h"

#include <string>

#include "platform/content/ContentError.h"
#include "platform/content/Fields.h"
#include "platform/core/Object.h"

namespace cp {
namespace {

bool IsReference(FieldKind kind) {
  return kind == FieldKind::ObjectRef || kind == FieldKind::ComponentRef || kind == FieldKind::TemplateRef;
}

// The reference at `address`, whatever its kind, or null.
const void* ReferenceAt(void* address) {
  return *static_cast<const void* const*>(address);
}

// Checks one reference (a field or a list entry) against the rules of `info`.
void CheckReference(const FieldInfo& info, void* address, const std::string& where, const char* what) {
  const void* target = ReferenceAt(address);
  if (!target) {
    if (info.required) throw ContentError(where + ": " + what);
    return;
  }
  // Only an ObjectRef holds an Object*, so the kind is tested before the cast.
  if (info.kind == FieldKind::ObjectRef && !info.requiredChild.empty()) {
    const Object& object = *static_cast<const Object*>(target);
    if (!object.Child(info.requiredChild))
      throw ContentError(where + ": \"" + object.name + "\" has no child \"" + info.requiredChild + "\"");
  }
}

}  // namespace

void CheckDeclaredFields(Component& component, const Fields& fields) {
  const std::string owner = component.GetObject().name + "/" + component.Type().name + ".";
  for (const FieldInfo& field : fields.All()) {
    if (field.staticAddress) continue;
    const std::string where = owner + field.name;
    void* address = field.AddressIn(component);
    if (IsReference(field.kind)) CheckReference(field, address, where, "not set");
    // Only lists have an element, so the kind test must come first.
    if (field.kind != FieldKind::List || !IsReference(field.element->kind)) continue;
    const std::size_t size = field.listSize(address);
    if (size < field.minCount)
      throw ContentError(where + ": needs at least " + std::to_string(field.minCount) + " entries, has " +
                         std::to_string(size));
    // Required and RequireChild also set their rule on the element, so the element's FieldInfo is
    // passed here, not the list's.
    for (std::size_t i = 0; i < size; ++i)
      CheckReference(*field.element, field.listElement(address, i), where, "an entry names nothing");
  }
}

}  // namespace cp
