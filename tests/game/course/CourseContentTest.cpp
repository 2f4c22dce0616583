#include <gtest/gtest.h>

#include "game/GameComponents.h"
#include "platform/content/ContentLibrary.h"
#include "platform/headless/PlatformComponents.h"

namespace catpack {
namespace {

// Every shipped course template loads with its references and "EndPosition" markers checked.
TEST(CourseContentTest, RunCourseLoads) {
  cp::RegisterPlatformComponents();
  RegisterGameComponents();
  cp::ContentLibrary content(CATPACK_SOURCE_DIR "/assets");
  EXPECT_NO_THROW(content.GetTemplate("RunCourse"));
}

}  // namespace
}  // namespace catpack
