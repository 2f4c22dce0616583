// The browser build's test program: every suite in one program under Node, where the process environment
// does not reach the program, so the assets are found by their path in the source tree.
#include <gtest/gtest.h>

#include "platform/core/Resources.h"

namespace {

// What the browser build cannot do, so these tests stay native: a second thread, a child process, a FIFO.
constexpr const char* kNativeOnly =
    "WorldTest.PostedContinuationsRunInTheInputStepOfTheNextFrame"     // posts from a second thread
    ":SettingsKillTest.*"                                              // kills a child process mid-write
    ":FileTextTest.RefusesAnythingButARegularFile"                     // a FIFO
    ":FileStoredSettingsTest.AFifoInPlaceIsMovedAsideWithoutWaiting";  // a FIFO

// Each suite was written for a program of its own; some point the asset root at a folder of their own and
// leave it there. Every test starts from the shipped assets again.
class ShippedAssetsForEachTest : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    cp::Resources::SetRoot(CATPACK_SOURCE_DIR "/assets");
  }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(filter) == "*") GTEST_FLAG_SET(filter, std::string("-") + kNativeOnly);
  testing::UnitTest::GetInstance()->listeners().Append(new ShippedAssetsForEachTest);
  return RUN_ALL_TESTS();
}
