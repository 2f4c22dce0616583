#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "Picture.h"
#include "app/Palette.h"
#include "app/Rgba.h"
#include "gtest/gtest.h"

namespace cp {
namespace {

namespace fs = std::filesystem;

bool Near(Rgba p, Rgba q, int tolerance = 6) {
  return std::abs(p.r - q.r) <= tolerance && std::abs(p.g - q.g) <= tolerance &&
         std::abs(p.b - q.b) <= tolerance;
}

// The orange of the panels' buttons and the countdown.
bool Orange(Rgba p) {
  return p.r > 220 && p.g > 140 && p.g < 190 && p.b < 100;
}

// Runs `catpack play` on a virtual X display (xvfb-run), else on SDL's offscreen driver with the software
// renderer. Returns the way that worked, or "" when neither could open a window.
std::string PlayScenario(const fs::path& scenario, const std::string& shots, const fs::path& log) {
  const std::string play = std::string(CATPACK_BINARY) + " play --scenario " + scenario.string() + shots +
                           " --stats > " + log.string() + " 2>&1";
  // The X11 and GL client libraries keep caches the leak checker cannot tell from leaks (no symbols): the
  // child runs without it; the in-process tests keep it.
  const std::string env =
      "env SDL_AUDIODRIVER=dummy CATPACK_ASSETS=" CATPACK_SOURCE_DIR "/assets ASAN_OPTIONS=detect_leaks=0 ";
  if (std::system("command -v xvfb-run > /dev/null 2>&1") == 0 &&
      std::system(
          ("xvfb-run -a -s '-screen 0 1920x1080x24' " + env + "SDL_VIDEODRIVER=x11 " + play).c_str()) == 0)
    return "xvfb";
  if (std::system((env + "SDL_VIDEODRIVER=offscreen " + play + " --software").c_str()) == 0)
    return "offscreen";
  return "";
}

class PlayWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / (std::string("catpack_play_window_") +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  // Plays the scenario with screenshots at the given times; skips when no window can be opened at all.
  void Play(const std::string& scenario, const std::vector<std::pair<double, std::string>>& shots) {
    std::string args;
    for (auto& [at, name] : shots)
      args += " --screenshot-at " + std::to_string(at) + " --screenshot " + (dir / name).string();
    const fs::path log = dir / (scenario + ".log");
    way =
        PlayScenario(fs::path(CATPACK_SOURCE_DIR) / "tests/app/scenarios" / (scenario + ".json"), args, log);
    if (way.empty()) {
      std::string text;
      if (FILE* in = std::fopen(log.c_str(), "r")) {
        char buffer[4096];
        text.assign(buffer, std::fread(buffer, 1, sizeof buffer, in));
        std::fclose(in);
      }
      GTEST_SKIP() << "no window could be opened (neither xvfb-run nor SDL's offscreen driver works here):\n"
                   << text;
    }
  }
  Picture Shot(const std::string& name) {
    Picture picture = LoadPicture(dir / name);
    EXPECT_EQ(picture.width, 1920) << name << " (" << way << ")";
    EXPECT_EQ(picture.height, 1080) << name;
    return picture;
  }

  fs::path dir;
  std::string way;
};

TEST_F(PlayWindowTest, ScenarioDrivesTheWindowThroughHomeRunPauseReviveAndGameOver) {
  Play("screens",
       {{0.8, "home.png"}, {3.5, "run.png"}, {4.5, "pause.png"}, {9.5, "revive.png"}, {16, "gameover.png"}});
  if (IsSkipped()) return;
  const Picture home = Shot("home.png"), run = Shot("run.png"), pause = Shot("pause.png"),
                revive = Shot("revive.png"), over = Shot("gameover.png");
  for (const Picture* p : {&home, &run, &pause, &revive, &over}) {
    ASSERT_EQ(p->pixels.size(), std::size_t(1920 * 1080));
    EXPECT_GT(p->DistinctColours(), 40u);  // drawn, not a blank or single-colour frame
  }
  // Home: the sky, the orange play button, the banner of the test-ads service.
  EXPECT_TRUE(Near(home.At(5, 0), Palette::SkyTop, 10));
  EXPECT_GT(home.Count(Orange), 20000);
  EXPECT_TRUE(Near(home.At(960, 1080 - 40), Palette::ButtonSecondary));
  // The run: the ginger lead cat (its skeleton's fur) on the course.
  EXPECT_GT(run.Count([](Rgba p) { return Near(p, Rgb(0xE8913A), 8); }), 500);
  Rgba sky = run.At(5, 0);
  EXPECT_GT(sky.b, sky.r + 40);  // a blue sky above the course
  // The panels dim the run behind them and show their orange buttons.
  for (const Picture* panel : {&pause, &revive, &over}) {
    EXPECT_LT(panel->MeanLight(), run.MeanLight() * 0.8);
    EXPECT_GT(panel->Count(Orange), 15000);
  }
  // The revive panel's countdown is a radial fill over the centre; the game-over panel has none there.
  EXPECT_TRUE(Orange(revive.At(960, 330)));
  EXPECT_FALSE(Orange(over.At(960, 330)));
}

TEST_F(PlayWindowTest, TutorialPopupShowsItsChineseText) {
  Play("tutorial", {{1.05, "start.png"}, {3.5, "popup.png"}});
  if (IsSkipped()) return;
  const Picture start = Shot("start.png"), popup = Shot("popup.png");
  // The cream popup box has slid in with its dark brown text (Chinese glyphs from the CJK font); neither
  // was there when the run began.
  auto box = [](Rgba p) { return Near(p, Rgb(0xFFF4D6), 4); };
  auto ink = [](Rgba p) { return Near(p, Rgb(0x5A3B1F), 24); };
  EXPECT_GT(popup.Count(box), 20000);
  EXPECT_GT(popup.Count(ink), 300);
  EXPECT_LT(start.Count(ink), 50);
}

}  // namespace
}  // namespace cp
