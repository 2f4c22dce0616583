/*
 * Drives AudioSource components in a small World against a backend that records calls instead of
 * making sound. The fixture wires backend, Audio, clip library and World together and turns the
 * backend's observer callbacks into short trace lines. Tests then play, pause or deactivate
 * sources and compare the trace, the recorded calls and the source's own state. Time passes only
 * through world.Frame, so clip lengths are counted in frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioLibrary.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/RecordingAudio.h"
#include "platform/core/World.h"

namespace cp {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
using Kind = RecordingAudio::Call::Kind;

class AudioSourceTest : public ::testing::Test {
 protected:
  RecordingAudio backend;
  Audio audio{backend};
  AudioLibrary library;
  World world;
  std::vector<std::string> trace;

  void SetUp() override {
    // The second value is the clip's length in seconds. Tests count on drone lasting 0.5, which is
    // 30 frames of kFrame.
    library.Add({"music", 30});
    library.Add({"drone", 0.5f});
    library.Add({"coin", 0.2f});
    library.Add({"button", 0.1f});
    world.Provide(audio);
    world.Provide(library);
    world.AddSystem(audio);
    backend.SetSfxObserver([&](const std::string& clip, float volume) {
      // std::to_string writes six decimals, so the first four characters keep two of them: 0.1
      // becomes "0.100000" and then "0.10".
      trace.push_back("sfx " + clip + " " + std::to_string(volume).substr(0, 4));
    });
    // The line leaves out the clip's name. A looping source is reported here whatever it plays, so
    // a looping drone also shows up as "music play".
    backend.SetMusicObserver([&](std::string_view action, const std::string& clip) {
      trace.push_back("music " + std::string(action));
    });
  }
  // An empty clip suits a source used just for one-shots, which name their clip in the call.
  AudioSource& Source(const std::string& name, std::string clip, bool loop = false) {
    AudioSource& source = world.NewObject(name).Add<AudioSource>();
    source.clip = std::move(clip);
    source.loop = loop;
    return source;
  }
};

TEST_F(AudioSourceTest, OneShotsAreRecordedWithTheVolumeHeard) {
  AudioSource& sfx = Source("SFX", "");
  sfx.volume = 0.5f;
  sfx.PlayOneShot("coin", 0.2f);
  sfx.PlayOneShot("coin", 0.2f);  // overlaps the first
  sfx.PlayOneShot("button", 1);
  ASSERT_EQ(backend.Calls().size(), 3u);
  EXPECT_EQ(backend.Calls()[0].kind, Kind::OneShot);
  EXPECT_EQ(backend.Calls()[0].clip, "coin");
  // The source's volume times the call's: 0.5 * 0.2 = 0.1.
  EXPECT_FLOAT_EQ(backend.Calls()[0].volume, 0.1f);
  EXPECT_EQ(trace, (std::vector<std::string>{"sfx coin 0.10", "sfx coin 0.10", "sfx button 0.50"}));
  EXPECT_FALSE(sfx.IsPlaying()) << "one-shots do not make the source itself play";
}

TEST_F(AudioSourceTest, GlobalPauseHoldsEverySourceButThoseThatIgnoreIt) {
  AudioSource& music = Source("BGM_Audio", "music", true);
  music.ignoreGlobalPause = true;
  AudioSource& drone = Source("Drone", "drone", true);
  AudioSource& sfx = Source("SFX", "");
  music.Play();
  drone.Play();
  // Drops the two "music play" lines so that the checks below see only what the pause causes.
  trace.clear();

  audio.SetPaused(true);
  EXPECT_TRUE(music.IsAudible());
  EXPECT_FALSE(drone.IsAudible());
  EXPECT_TRUE(drone.IsPlaying()) << "the global pause leaves the source's own state alone";
  sfx.PlayOneShot("coin", 1);  // held: not heard
  world.Frame(kFrame);
  // One line, from the drone: the music ignores the pause, and the coin asked for meanwhile adds
  // nothing.
  EXPECT_EQ(trace, (std::vector<std::string>{"music pause"}));

  audio.SetPaused(false);
  EXPECT_TRUE(drone.IsAudible());
  // The coin held back during the pause is not played late either, as no sfx line follows.
  EXPECT_EQ(trace, (std::vector<std::string>{"music pause", "music unpause"}));
  EXPECT_EQ(backend.Calls().back().kind, Kind::Resume);
}

TEST_F(AudioSourceTest, SourcePausedByItselfStaysPausedWhenTheGlobalPauseEnds) {
  AudioSource& drone = Source("Drone", "drone", true);
  drone.Play();
  drone.Pause();
  audio.SetPaused(true);
  audio.SetPaused(false);
  EXPECT_TRUE(drone.IsPaused());
  // Pausing and resuming globally adds no lines, as the drone was already silent and has to stay
  // so.
  EXPECT_EQ(trace, (std::vector<std::string>{"music play", "music pause"}));
}

TEST_F(AudioSourceTest, PlayResumesAPausedSourceAndRestartsAPlayingOne) {
  AudioSource& music = Source("BGM_Audio", "music", true);
  music.Play();
  music.Pause();
  music.Play();     // resumes where it was
  music.Play();     // starts over
  music.UnPause();  // not paused: nothing
  music.Stop();
  EXPECT_EQ(trace, (std::vector<std::string>{"music play", "music pause", "music unpause", "music play",
                                             "music stop"}));
  EXPECT_FALSE(music.IsPlaying());
}

TEST_F(AudioSourceTest, ClipThatDoesNotLoopEndsAfterItsLengthOfRealTime) {
  AudioSource& drone = Source("Drone", "drone");
  drone.Play();
  // Without loop the same clip goes through the sfx observer instead of the music one.
  EXPECT_EQ(trace, (std::vector<std::string>{"sfx drone 1.00"}));
  world.clock.timeScale = 0;  // sound runs on real time
  // 29 frames are about 0.483 s, short of the clip's 0.5 s; the next frame completes it.
  for (int i = 0; i < 29; ++i) world.Frame(kFrame);
  EXPECT_TRUE(drone.IsPlaying());
  world.Frame(kFrame);
  EXPECT_FALSE(drone.IsPlaying());
}

TEST_F(AudioSourceTest, PlayOnCreateStartsWithTheObjectAndDeactivationStopsEverything) {
  Object& object = world.BuildObject("Scooter");
  AudioSource& source = object.Add<AudioSource>();
  source.clip = "drone";
  source.loop = true;
  source.playOnCreate = true;
  // The fields are set between BuildObject and Adopt, so playOnCreate and the clip are in place
  // when the object enters the world and starts to play.
  world.Adopt(object);
  EXPECT_TRUE(source.IsPlaying());
  source.PlayOneShot("coin", 1);
  object.SetActive(false);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(backend.Calls().back().kind, Kind::Stop);
  // playOnCreate counts on each activation, not just the first, so the source plays again.
  object.SetActive(true);
  EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioSourceTest, UnknownClipIsNotPlayed) {
  AudioSource& source = Source("Odd", "no such clip");
  source.Play();
  source.PlayOneShot("missing", 1);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_TRUE(backend.Calls().empty());
}

}  // namespace
}  // namespace cp
