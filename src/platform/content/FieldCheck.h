#pragma once
#include "platform/content/Fields.h"

namespace cp {

// Checks a live component against its declared fields as the loader checks content: a Required reference
// must name something (in a list: every entry), a list must hold at least MinCount entries, and an object
// reference with RequireChild must have that direct child. Components built in code, which no loader has
// seen, call it from OnCreate. Throws ContentError naming the object, the component and the field.
void CheckDeclaredFields(Component& component, const Fields& fields);

// The same, with the fields T declares in its Describe.
template <class T>
void CheckDeclaredFields(T& component) {
  Fields fields;
  T::Describe(fields);
  CheckDeclaredFields(component, fields);
}

}  // namespace cp
