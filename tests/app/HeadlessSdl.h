#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>

#include "gtest/gtest.h"

namespace cp::test {

// Points SDL at drivers that need no display or sound card, unless the environment already chose
// others (e.g. SDL_VIDEODRIVER=x11 under xvfb-run).
inline void UseHeadlessVideo() {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
}

// A file path unique to the running test, in the temporary directory.
inline std::filesystem::path TempFile(const std::string& suffix) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "_" + info->name() + suffix;
  for (char& c : name)
    if (c == '/') c = '_';
  return std::filesystem::temp_directory_path() / ("catpack_" + name);
}

}  // namespace cp::test
