#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "platform/storage/FileStoredSettings.h"
#include "platform/storage/StorageTestSupport.h"

namespace cp {
namespace {

// A child process raises the best score as fast as it can, the way a run's end writes it (both record
// keys), and is killed at a random moment of that, many times over. Every start after a kill finds the file
// whole, holding a best at least as high as the one the start before it found.
TEST(SettingsKillTest, AKillAtAnyPointOfAWriteNeverLosesOrLowersTheBest) {
  test::TempDir dir;
  const auto file = dir.path / FileStoredSettings::kFileName;
  std::mt19937 random(20261224);
  float best = 0;
  for (int round = 0; round < 100; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      FileStoredSettings settings(file);
      for (float score = settings.GetFloat("HighestScore");;) {
        settings.SetFloat("HighestScore", ++score);
        settings.SetFloat("CurrentHighestScore", score);
      }
    }
    ::usleep(useconds_t(1000 + random() % 15000));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ends only by the kill";

    test::ErrorLog errors;
    FileStoredSettings reopened(file);
    ASSERT_TRUE(errors.lines.empty()) << "round " << round << ": " << errors.lines[0];
    const float found = reopened.GetFloat("HighestScore");
    ASSERT_GE(found, best) << "round " << round;
    best = found;
  }
  EXPECT_GT(best, 0.0f) << "the children got writes through";
}

}  // namespace
}  // namespace cp
