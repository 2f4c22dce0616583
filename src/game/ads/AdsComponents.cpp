/*
 * Puts Setup in the shared component registry under the string "Setup".
 */
#include "game/ads/AdsComponents.h"

#include "game/ads/Setup.h"
#include "platform/content/ComponentRegistry.h"

namespace catpack {

void RegisterAdsComponents() {
  cp::ComponentRegistry::Instance().Register<Setup>("Setup");
}

}  // namespace catpack
