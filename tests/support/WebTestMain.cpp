// The browser build's test program: every suite in one program under Node, where the process environment
// does not reach the program, so it names the source tree's assets itself.
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// What the browser build cannot do, so these tests stay native: a second thread, a child process, a FIFO.
constexpr const char* kNativeOnly =
    "WorldTest.PostedContinuationsRunInTheInputStepOfTheNextFrame"     // posts from a second thread
    ":SettingsKillTest.*"                                              // kills a child process mid-write
    ":FileTextTest.RefusesAnythingButARegularFile"                     // a FIFO
    ":FileStoredSettingsTest.AFifoInPlaceIsMovedAsideWithoutWaiting";  // a FIFO

}  // namespace

int main(int argc, char** argv) {
  setenv("CATPACK_ASSETS", CATPACK_SOURCE_DIR "/assets", 1);
  testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(filter) == "*") GTEST_FLAG_SET(filter, std::string("-") + kNativeOnly);
  return RUN_ALL_TESTS();
}
