/*
 * Checks the mixer through the samples it writes: short mono buffers are rendered and single
 * samples, or the loudest one, are compared with sums worked out by hand. Each test gets a fresh
 * mixer, sets up sources and clips on it, gives play, pause or stop calls and then renders.
 * Rendering is what moves playback on here, so the order and length of the Run calls decide which
 * clip sample an expectation meets.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "app/Mixer.h"
#include "gtest/gtest.h"

namespace cp {
namespace {

// Drives the mixer by hand, without a device: mono output, a few frames at a time.
class MixerTest : public ::testing::Test {
 protected:
  // The buffer starts at 99, far outside the clamped output, so a frame that Mix left unwritten
  // would fail the checks instead of passing as silence.
  std::vector<float> Run(int frames) {
    std::vector<float> out(std::size_t(frames), 99.0f);
    mixer.Mix(out.data(), frames, 1);
    return out;
  }
  static float Peak(const std::vector<float>& samples) {
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    return peak;
  }
  ClipId Constant(float value, int length) {
    return mixer.AddClip("constant", std::vector<float>(std::size_t(length), value));
  }
  ClipId Ramp(int length) {  // sample i holds i / 1000: shows where playback stands
    std::vector<float> samples(static_cast<std::size_t>(length));
    for (int i = 0; i < length; ++i) samples[std::size_t(i)] = float(i) / 1000;
    return mixer.AddClip("ramp", samples);
  }
  // A source playing a long ramp, `played` samples in.
  MixerSourceId PlayingRamp(int played) {
    MixerSourceId source = mixer.AddSource();
    mixer.SetClip(source, Ramp(1000));
    mixer.Play(source);
    // The output is dropped; these frames just move the position, so the next sample heard is
    // played / 1000.
    Run(played);
    return source;
  }

  Mixer mixer;
};

TEST_F(MixerTest, OneShotsOverlapTheSourcesOwnClipAndScaleByVolume) {
  MixerSourceId source = mixer.AddSource();
  mixer.SetClip(source, Constant(0.25f, 1000));
  ClipId shot = Constant(0.5f, 100);
  mixer.Play(source);
  mixer.PlayOneShot(source, shot, 0.5f);
  mixer.PlayOneShot(source, shot, 0.1f);
  auto out = Run(200);
  // The clip's 0.25 plus shots of 0.5 * 0.5 and 0.5 * 0.1 gives 0.55, low enough not to be
  // clamped.
  EXPECT_NEAR(out[0], 0.25f + 0.25f + 0.05f, 1e-6);
  EXPECT_NEAR(out[150], 0.25f, 1e-6);  // the one-shots ended, the clip goes on

  mixer.SetVolume(source, 0.5f);
  EXPECT_NEAR(Run(1)[0], 0.125f, 1e-6);
}

TEST_F(MixerTest, StopCutsTheClipAndEveryOneShot) {
  MixerSourceId source = mixer.AddSource();
  mixer.SetClip(source, Constant(0.25f, 1000));
  mixer.Play(source);
  mixer.PlayOneShot(source, Constant(0.5f, 1000), 1);
  Run(10);
  mixer.Stop(source);
  EXPECT_EQ(Peak(Run(100)), 0);
  EXPECT_FALSE(mixer.IsPlaying(source));
}

TEST_F(MixerTest, PauseHoldsThePositionAndPlayResumesIt) {
  MixerSourceId source = PlayingRamp(10);
  mixer.Pause(source);
  EXPECT_EQ(Peak(Run(50)), 0);
  EXPECT_FALSE(mixer.IsPlaying(source));
  mixer.Play(source);
  // Ten samples were used up before the pause and the 50 silent frames used none, so ramp sample
  // 10 comes next.
  EXPECT_NEAR(Run(1)[0], 0.010f, 1e-6);
  // Play while already playing does not restart.
  mixer.Play(source);
  EXPECT_NEAR(Run(1)[0], 0.011f, 1e-6);
}

TEST_F(MixerTest, StoppedSourceStartsAgainFromTheBeginning) {
  MixerSourceId source = PlayingRamp(100);
  mixer.Stop(source);
  mixer.Play(source);
  // Looks at the second frame because the ramp's first sample is 0, the same as silence.
  EXPECT_NEAR(Run(2)[1], 0.001f, 1e-6);
}

TEST_F(MixerTest, GlobalPauseHoldsAllButTheSourcesThatIgnoreIt) {
  MixerSourceId music = mixer.AddSource(), effects = mixer.AddSource(), ambient = mixer.AddSource();
  mixer.SetClip(music, Constant(0.1f, 1000));
  mixer.SetClip(ambient, Constant(0.2f, 1000));
  mixer.SetIgnorePause(music, true);
  mixer.SetIgnorePause(effects, true);
  mixer.Play(music);
  mixer.Play(ambient);
  mixer.SetGlobalPause(true);
  mixer.PlayOneShot(effects, Constant(0.4f, 1000), 1);
  EXPECT_NEAR(Run(1)[0], 0.5f, 1e-6);  // music + effect, ambient held
  mixer.SetGlobalPause(false);
  EXPECT_NEAR(Run(1)[0], 0.7f, 1e-6);
}

TEST_F(MixerTest, LoopingWrapsAndOneShotClipsEnd) {
  MixerSourceId source = mixer.AddSource();
  mixer.SetClip(source, Ramp(10));
  mixer.SetLoop(source, true);
  mixer.Play(source);
  // 25 frames over a ramp of 10 wrap twice: frame 10 is sample 0 again and frame 23 is sample 3.
  auto out = Run(25);
  EXPECT_NEAR(out[10], 0, 1e-6);
  EXPECT_NEAR(out[23], 0.003f, 1e-6);
  EXPECT_TRUE(mixer.IsPlaying(source));

  mixer.SetLoop(source, false);
  // The loop stopped at sample 5, so ten more frames run past the end.
  Run(10);
  EXPECT_FALSE(mixer.IsPlaying(source));
  EXPECT_EQ(Peak(Run(10)), 0);
}

TEST_F(MixerTest, MasterVolumeZeroIsSilentAndTheOutputIsClamped) {
  MixerSourceId source = mixer.AddSource();
  ClipId loud = Constant(0.9f, 100);
  for (int i = 0; i < Mixer::kMaxVoices + 8; ++i) mixer.PlayOneShot(source, loud, 1);  // more than the pool
  // Two voices at 0.9 already sum to 1.8, so the peak shows the clamp however many shots found a
  // voice.
  EXPECT_FLOAT_EQ(Peak(Run(10)), 1.0f);
  mixer.SetMasterVolume(0);
  EXPECT_EQ(Peak(Run(10)), 0);
}

TEST_F(MixerTest, EmptyClipAndSourceWithoutClipAreHarmless) {
  MixerSourceId source = mixer.AddSource();
  mixer.Play(source);  // no clip: nothing to play
  mixer.PlayOneShot(source, mixer.AddClip("empty", {}), 1);
  EXPECT_EQ(Peak(Run(10)), 0);
  EXPECT_FALSE(mixer.IsPlaying(source));
  EXPECT_EQ(mixer.FindClip("empty"), 0);
  EXPECT_FALSE(mixer.FindClip("missing"));
}

}  // namespace
}  // namespace cp
