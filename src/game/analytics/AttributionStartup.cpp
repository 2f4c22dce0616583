#include "game/analytics/AttributionStartup.h"

#include "game/analytics/MyRemoteConfig.h"
#include "platform/core/World.h"
#include "platform/services/Attribution.h"
#include "platform/services/ServiceConfig.h"

namespace catpack {

void AttributionStartup::OnCreate() {
  GetWorld().MarkSurvivesLoads(GetObject());
  const auto* config = GetWorld().TryService<cp::ServiceConfig>();
  if (config != nullptr && config->attributionStartManually) return;
  if (MyRemoteConfig::isInitAttributionSuccess) return;
  auto* attribution = GetWorld().TryService<cp::Attribution>();
  if (attribution == nullptr) return;
  // The flag follows the service: a start that failed leaves every service start-up waiting.
  MyRemoteConfig::isInitAttributionSuccess =
      attribution->Start(config != nullptr ? config->attribution : cp::AttributionSettings{});
}

}  // namespace catpack
