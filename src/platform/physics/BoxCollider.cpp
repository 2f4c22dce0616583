/*
 * Describes the box's fields: the common collider ones first, then its size.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/content/Fields.h"

namespace cp {

void BoxCollider::Describe(Fields& fields) {
  DescribeCommon(fields);
  fields.Add("size", &BoxCollider::size);
}

}  // namespace cp
