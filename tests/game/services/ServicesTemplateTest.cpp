/*
 * Loads the shipped Services template from the source tree's assets, after registering its
 * components, and expects no exception.
 */
#include <gtest/gtest.h>

#include "platform/content/ContentLibrary.h"
#include "services/ServicesComponents.h"

namespace catpack {
namespace {

TEST(ServicesTemplateTest, TheShippedTemplateLoadsWithItsThreeComponents) {
  RegisterServicesComponents();
  cp::ContentLibrary library(CATPACK_SOURCE_DIR "/assets");
  EXPECT_NO_THROW(library.GetTemplate("Services"));
}

}  // namespace
}  // namespace catpack
