/*
 * Registers both analytics components by string name; renaming a class leaves its registered name
 * unchanged until the string is edited too.
 */
#include "game/analytics/AnalyticsComponents.h"

#include "game/analytics/AttributionStartup.h"
#include "game/analytics/MyRemoteConfig.h"
#include "platform/content/ComponentRegistry.h"

namespace catpack {

void RegisterAnalyticsComponents() {
  auto& registry = cp::ComponentRegistry::Instance();
  registry.Register<MyRemoteConfig>("MyRemoteConfig");
  registry.Register<AttributionStartup>("AttributionStartup");
}

}  // namespace catpack
