/*
 * Loads the shipped Services template through the content library, with the ads and analytics
 * components registered beforehand, and expects no exception to be thrown.
 */
#include <gtest/gtest.h>

#include "game/ads/AdsComponents.h"
#include "game/analytics/AnalyticsComponents.h"
#include "platform/content/ContentLibrary.h"

namespace catpack {
namespace {

TEST(ServicesTemplateTest, TheShippedTemplateLoadsWithItsThreeComponents) {
  RegisterAdsComponents();
  RegisterAnalyticsComponents();
  cp::ContentLibrary library(CATPACK_SOURCE_DIR "/assets");
  EXPECT_NO_THROW(library.GetTemplate("Services"));
}

}  // namespace
}  // namespace catpack
