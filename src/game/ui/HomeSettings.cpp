/*
 * Supplies only the field list and creation steps; SetPausing stays the base's empty version, so
 * opening this panel sets no pausing flag.
 */
#include "game/ui/HomeSettings.h"

#include "platform/content/Fields.h"

namespace catpack {

void HomeSettings::Describe(cp::Fields& fields) {
  DescribePanel(fields);
}

void HomeSettings::OnCreate() {
  LookUpButtons();
  InitialiseHaptics();
}

}  // namespace catpack
