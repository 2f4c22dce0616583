#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "HeadlessSdl.h"
#include "app/Mixer.h"
#include "gtest/gtest.h"
#include "platform/core/FileText.h"

namespace cp {
namespace {

// Whatever the machine has (no sound card, a card, no ALSA at all), opening the device through SDL's ALSA
// driver leaves standard error without ALSA's own lines; the mixer's one-line reason is for the caller.
TEST(AlsaQuiet, OpeningTheDeviceThroughAlsaWritesNothingOfAlsasOwn) {
  setenv("SDL_AUDIODRIVER", "alsa", 1);
  const auto file = test::TempFile(".stderr");
  std::fflush(stderr);
  const int saved = ::dup(STDERR_FILENO);
  const int into = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ASSERT_GE(into, 0);
  ::dup2(into, STDERR_FILENO);
  std::string error;
  {
    Mixer mixer;
    mixer.OpenDevice(&error);
    mixer.CloseDevice();
  }
  std::fflush(stderr);
  ::dup2(saved, STDERR_FILENO);
  ::close(saved);
  ::close(into);
  const std::string written = ReadFileText(file).value_or("");
  EXPECT_EQ(written.find("ALSA lib"), std::string::npos) << written;
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace cp
