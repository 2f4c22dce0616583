#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "app/HeadlessSdl.h"
#include "app/Mixer.h"
#include "app/SoundSynth.h"
#include "gtest/gtest.h"

namespace cp {
namespace {

// Plays through a real SDL audio device, SDL's "disk" driver, which writes the mixed stream to a file.
std::vector<float> PlayCoinThroughDisk(const std::filesystem::path& file, void (*before)(Mixer&, SourceId)) {
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  {
    Mixer mixer;
    std::string error;
    EXPECT_TRUE(mixer.OpenDevice(&error)) << error;
    SourceId effects = mixer.AddSource();
    SoundSynth::AddAll(mixer);
    before(mixer, effects);
    mixer.PlayOneShot(effects, *mixer.FindClip("coin"), 1);
    SDL_Delay(250);
  }
  std::ifstream in(file, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<float> samples(bytes.size() / sizeof(float));
  std::copy_n(bytes.data(), samples.size() * sizeof(float), reinterpret_cast<char*>(samples.data()));
  std::filesystem::remove(file);
  return samples;
}

float Peak(const std::vector<float>& samples) {
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::fabs(s));
  return peak;
}

TEST(DiskAudio, OneShotSoundsAndPauseOrZeroVolumeSilenceIt) {
  struct Case {
    const char* name;
    void (*before)(Mixer&, SourceId);
    bool audible;
  } const cases[] = {
      {"plain", [](Mixer&, SourceId) {}, true},
      {"global pause", [](Mixer& m, SourceId) { m.SetGlobalPause(true); }, false},
      {"global pause ignored",
       [](Mixer& m, SourceId s) { m.SetGlobalPause(true), m.SetIgnorePause(s, true); }, true},
      {"source volume 0", [](Mixer& m, SourceId s) { m.SetVolume(s, 0); }, false},
      {"master volume 0", [](Mixer& m, SourceId) { m.SetMasterVolume(0); }, false},
  };
  for (const auto& c : cases) {
    auto samples = PlayCoinThroughDisk(test::TempFile(".raw"), c.before);
    // The device ran either way: a silent result is real silence, not a missing stream.
    ASSERT_GT(samples.size(), std::size_t(Mixer::kSampleRate / 10)) << c.name;
    if (c.audible)
      EXPECT_GT(Peak(samples), 0.1f) << c.name;
    else
      EXPECT_EQ(Peak(samples), 0) << c.name;
  }
}

}  // namespace
}  // namespace cp
