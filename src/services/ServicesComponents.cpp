/*
 * Adds three component types to the shared component registry; the names are separate string
 * literals, so renaming a class does not change the name it is registered under.
 */
#include "services/ServicesComponents.h"

#include "platform/content/ComponentRegistry.h"
#include "services/ads/Setup.h"
#include "services/analytics/AttributionStartup.h"
#include "services/analytics/MyRemoteConfig.h"

namespace catpack {

void RegisterServicesComponents() {
  auto& registry = cp::ComponentRegistry::Instance();
  registry.Register<MyRemoteConfig>("MyRemoteConfig");
  registry.Register<Setup>("Setup");
  registry.Register<AttributionStartup>("AttributionStartup");
}

}  // namespace catpack
