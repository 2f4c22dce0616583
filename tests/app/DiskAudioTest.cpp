/*
 * Checks what is really heard by letting SDL's disk driver write the mixed stream to a file and
 * measuring its loudest sample. One path drives the mixer directly, the other goes from the game's
 * effects manager through the engine's audio source and the SDL backend. Both play the coin clip
 * in real time, end the mixer's scope, then read and remove the file. Since silence and an empty
 * stream have the same peak, the tests check the stream's length before its loudness.
 */
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "app/HeadlessSdl.h"
#include "app/Mixer.h"
#include "app/SdlAudioBackend.h"
#include "app/SoundSynth.h"
#include "game/audio/SFXManager.h"
#include "gtest/gtest.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"

namespace cp {
namespace {

// The float samples the disk driver wrote; the file is removed.
std::vector<float> TakeSamples(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The division drops an incomplete last sample: 4098 bytes give 1024 floats, and the 2 bytes
  // left over are not copied.
  std::vector<float> samples(bytes.size() / sizeof(float));
  std::copy_n(bytes.data(), samples.size() * sizeof(float), reinterpret_cast<char*>(samples.data()));
  std::filesystem::remove(file);
  return samples;
}

// Plays through a real SDL audio device, SDL's "disk" driver, which writes the mixed stream to a file.
std::vector<float> PlayCoinThroughDisk(const std::filesystem::path& file,
                                       void (*before)(Mixer&, MixerSourceId)) {
  // SDL reads these variables when it starts audio, so they must be set before OpenDevice. The
  // last argument replaces values already in the environment.
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  {
    // The mixer lives in an inner scope so that it is gone before TakeSamples reads the file.
    Mixer mixer;
    std::string error;
    EXPECT_TRUE(mixer.OpenDevice(&error)) << error;
    MixerSourceId effects = mixer.AddSource();
    SoundSynth::AddAll(mixer);
    // Runs once the source exists, so a case can change it, and before the sound starts, so the
    // change holds from its first sample.
    before(mixer, effects);
    mixer.PlayOneShot(effects, *mixer.FindClip("coin"), 1);
    // The device consumes audio in real time on its own thread; without the wait the scope would
    // end before the coin had been written.
    SDL_Delay(250);
  }
  return TakeSamples(file);
}

// Takes absolute values, so a negative swing counts as much as a positive one. An empty list gives
// 0.
float Peak(const std::vector<float>& samples) {
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::fabs(s));
  return peak;
}

// The "global pause ignored" case differs from "global pause" only in the source's flag, so
// together they show that the flag lets a source through the pause.
TEST(DiskAudio, OneShotSoundsAndPauseOrZeroVolumeSilenceIt) {
  struct Case {
    const char* name;
    void (*before)(Mixer&, MixerSourceId);
    bool audible;
  } const cases[] = {
      {"plain", [](Mixer&, MixerSourceId) {}, true},
      {"global pause", [](Mixer& m, MixerSourceId) { m.SetGlobalPause(true); }, false},
      {"global pause ignored",
       [](Mixer& m, MixerSourceId s) { m.SetGlobalPause(true), m.SetIgnorePause(s, true); }, true},
      {"source volume 0", [](Mixer& m, MixerSourceId s) { m.SetVolume(s, 0); }, false},
      {"master volume 0", [](Mixer& m, MixerSourceId) { m.SetMasterVolume(0); }, false},
  };
  for (const auto& c : cases) {
    // The cases share one file name, which works because each run removes its file before the next
    // one starts.
    auto samples = PlayCoinThroughDisk(test::TempFile(".raw"), c.before);
    // The device ran either way: a silent result is real silence, not a missing stream.
    ASSERT_GT(samples.size(), std::size_t(Mixer::kSampleRate / 10)) << c.name;
    // Silence must be exactly 0, with no tolerance.
    if (c.audible)
      EXPECT_GT(Peak(samples), 0.1f) << c.name;
    else
      EXPECT_EQ(Peak(samples), 0) << c.name;
  }
}

// The game's effects manager asked for the coin sound, through the engine's audio source and the desktop
// backend to the disk device: heard with effects on, silent with them off.
std::vector<float> CoinPickupThroughTheGame(const std::filesystem::path& file, bool effectsOn) {
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  {
    Mixer mixer;
    SoundSynth::AddAll(mixer);
    std::string error;
    EXPECT_TRUE(mixer.OpenDevice(&error)) << error;
    // Locals are destroyed in reverse order, so the world goes before the clips, audio, backend
    // and mixer that were handed along to it.
    SdlAudioBackend backend(mixer);
    Audio audio(backend);
    AudioLibrary clips;
    SdlAudioBackend::Describe(mixer, clips);
    World world;
    world.AddSystem(audio);
    world.Provide(audio);
    world.Provide(clips);
    Object& managers = world.NewObject("SFXManager");
    auto& source = managers.Add<AudioSource>();
    auto& effects = managers.Add<catpack::SFXManager>();
    effects.Audio = &source;
    effects.coin = "coin";
    effects.sfxToggle = effectsOn;
    // Gives the new components one frame in the world before a sound is asked for.
    world.Frame(1.0f / 60);
    effects.PlaySFX(effects.coin, 1);
    // World frames advance the engine's time, while the delay gives the device real time to write:
    // 15 waits of 16 ms make about 240 ms.
    for (int frame = 0; frame < 15; ++frame) {
      world.Frame(1.0f / 60);
      SDL_Delay(16);
    }
    world.DestroyAll();
  }
  return TakeSamples(file);
}

// Both runs must produce a stream of some length, so the silent one shows that effects were off
// and not that the device failed to run.
TEST(DiskAudio, CoinPickupSoundsThroughTheEffectsManagerOnlyWhenEffectsAreOn) {
  auto on = CoinPickupThroughTheGame(test::TempFile("_on.raw"), true);
  auto off = CoinPickupThroughTheGame(test::TempFile("_off.raw"), false);
  ASSERT_GT(on.size(), std::size_t(Mixer::kSampleRate / 10));
  ASSERT_GT(off.size(), std::size_t(Mixer::kSampleRate / 10));
  EXPECT_GT(Peak(on), 0.1f);
  EXPECT_EQ(Peak(off), 0);
}

}  // namespace
}  // namespace cp
