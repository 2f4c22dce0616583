/*
 * Describes the circle's fields: the common collider ones first, then its radius.
 */
#include "platform/physics/CircleCollider.h"

#include "platform/content/Fields.h"

namespace cp {

void CircleCollider::Describe(Fields& fields) {
  DescribeCommon(fields);
  fields.Add("radius", &CircleCollider::radius);
}

}  // namespace cp
