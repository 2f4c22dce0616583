/*
 * Puts each synthesised sound through the same checks on length, peak level, rest at both ends and
 * repeatability, then checks that one registration call makes them findable by name in a mixer.
 * The generators are called directly through function pointers, so a failure is reported with the
 * sound's own name.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "app/SoundSynth.h"
#include "gtest/gtest.h"

namespace cp {
namespace {

TEST(SoundSynth, EverySoundIsAudibleBoundedEndsInSilenceAndIsDeterministic) {
  struct Case {
    std::string name;
    std::vector<float> (*make)();
  } const cases[] = {{"button", SoundSynth::Button},       {"bomb", SoundSynth::Bomb},
                     {"coin", SoundSynth::Coin},           {"catDie", SoundSynth::CatDie},
                     {"catRescue", SoundSynth::CatRescue}, {"music", SoundSynth::Music}};
  for (const auto& c : cases) {
    auto samples = c.make();
    // Asserted rather than expected: it also proves the vector is not empty before front() and
    // back() read it.
    ASSERT_GT(samples.size(), std::size_t(Mixer::kSampleRate / 20)) << c.name;
    float peak = 0;
    for (float s : samples) {
      ASSERT_TRUE(std::isfinite(s)) << c.name;
      peak = std::max(peak, std::fabs(s));
    }
    EXPECT_GT(peak, 0.3f) << c.name;
    EXPECT_LE(peak, 0.95f) << c.name;
    // Starts and ends at rest: no click at the start, the end, or the loop point of the music.
    EXPECT_LT(std::fabs(samples.front()), 0.01f) << c.name;
    EXPECT_LT(std::fabs(samples.back()), 0.01f) << c.name;
    // Exact float equality, so state carried from one call to the next would fail here.
    EXPECT_EQ(samples, c.make()) << c.name;
  }
}

TEST(SoundSynth, MusicIsEightSecondsAndEverySoundIsRegisteredByName) {
  EXPECT_EQ(SoundSynth::Music().size(), std::size_t(8 * Mixer::kSampleRate));
  Mixer mixer;
  SoundSynth::AddAll(mixer);
  for (const char* name : {"button", "bomb", "coin", "catDie", "catRescue", "music"})
    EXPECT_TRUE(mixer.FindClip(name)) << name;
}

}  // namespace
}  // namespace cp
