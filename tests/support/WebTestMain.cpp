// The browser build's test program runs under Node, where the process environment does not reach the
// program: the assets are found by their path in the source tree.
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
  setenv("CATPACK_ASSETS", CATPACK_SOURCE_DIR "/assets", 0);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
