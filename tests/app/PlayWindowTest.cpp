#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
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

// WCAG relative luminance, 0..1.
double Luminance(Rgba p) {
  auto linear = [](int channel) {
    double c = channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(p.r) + 0.7152 * linear(p.g) + 0.0722 * linear(p.b);
}

double Luma(Rgba p) {
  return 0.299 * p.r + 0.587 * p.g + 0.114 * p.b;
}

struct Box {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;  // inclusive
  bool Empty() const { return right < left; }
  void Add(int x, int y) {
    left = std::min(left, x);
    right = std::max(right, x);
    top = std::min(top, y);
    bottom = std::max(bottom, y);
  }
};

// Runs `catpack play` with `flags` on a virtual X display (xvfb-run), else on SDL's offscreen driver with
// the software renderer. Returns the way that worked, or "" when neither could open a window.
std::string PlayScenario(const fs::path& scenario, const std::string& flags, const fs::path& log) {
  const std::string play = std::string(CATPACK_BINARY) + " play --scenario " + scenario.string() + flags +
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

// What a screen is checked for, as a player would look at it.
enum Check : unsigned {
  kSky = 1,       // no pixel row darker than its neighbours above and below (the sky, or a full-screen ad)
  kHud = 2,       // the run's counters read at 4.5:1 or better against what is around them
  kPopup = 4,     // the tutorial popup's text keeps inside its box, and the box inside the screen
  kDimmed = 8,    // a panel dims all four corners of the screen behind it
  kAdCovers = 16  // a full-screen ad covers the screen to its corners
};

struct Screen {
  const char* scenario;
  const char* lang;  // "" for the scenario's own
  double at;
  const char* name;
  unsigned checks;
  const char* undimmed = "";  // for kDimmed: the screen the panel dims
  bool software = false;      // checked on the software renderer only (the default one is slow here)
};

// Every screen a player meets, in both languages where they hold text, each with what it is checked for.
const Screen kScreens[] = {
    // A short run, a pause and the way home: on both renderers.
    {"pausehome", "", 2.0, "run_short", kSky | kHud},
    {"pausehome", "", 3.1, "pause_short", kSky | kDimmed, "run_short"},
    {"pausehome", "", 4.0, "home_after_pause", kSky},
    // Everything else on the software renderer only: the default one is several times slower here.
    {"screens", "", 0.8, "home", kSky, "", true},
    {"screens", "", 3.5, "run", kSky | kHud, "", true},
    {"screens", "", 4.5, "pause", kSky | kDimmed, "run", true},
    {"screens", "", 9.5, "revive", kSky | kDimmed, "run", true},
    {"screens", "", 16, "gameover", kSky | kDimmed, "run", true},
    {"settings", "en", 0.2, "home_en", kSky, "", true},
    {"settings", "en", 1.5, "settings_en", kSky | kDimmed, "home_en", true},
    {"hint", "", 3.5, "popup_zh", kSky | kHud | kPopup, "", true},
    {"hint", "", 7.0, "hint_zh", kSky | kHud | kPopup, "", true},
    {"hint", "en", 7.0, "hint_en", kSky | kHud | kPopup, "", true},
    {"ads", "", 10.3, "ad", kSky | kAdCovers, "", true},
};

// The rects of the run's counters (reference pixels): coins, fish, distance, pack size.
const Box kHudLabels[] = {
    {160, 55, 320, 135}, {160, 145, 320, 225}, {700, 35, 1000, 125}, {1580, 45, 1710, 135}};

class PlayWindowTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    // The process id keeps apart test runs of other checkouts on the same machine.
    std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(test.begin(), test.end(), '/', '_');
    dir = fs::temp_directory_path() / ("catpack_play_window_" + std::to_string(getpid()) + "_" + test);
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  static bool Software() { return *GetParam() != 0; }

  // Plays the scenario with screenshots at the given times; skips when no window can be opened at all.
  void Play(const std::string& scenario, const std::vector<std::pair<double, std::string>>& shots,
            const std::string& flags = "") {
    std::string args = flags + GetParam();
    for (auto& [at, name] : shots)
      args += " --screenshot-at " + std::to_string(at) + " --screenshot " + (dir / (name + ".png")).string();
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
    Picture picture = LoadPicture(dir / (name + ".png"));
    EXPECT_EQ(picture.width, 1920) << name << " (" << way << ")";
    EXPECT_EQ(picture.height, 1080) << name;
    return picture;
  }

  fs::path dir;
  std::string way;
};

// Rows of columns clear of the interface, from the top down to the tallest roofs.
void ExpectNoDarkRows(const Picture& p, const std::string& name) {
  for (int x : {8, 1350}) {
    int dark = 0, first = -1;
    for (int y = 1; y < 355; ++y) {
      double here = Luma(p.At(x, y));
      if (here >= Luma(p.At(x, y - 1)) - 6 || here >= Luma(p.At(x, y + 1)) - 6) continue;
      if (dark++ == 0) first = y;
    }
    EXPECT_EQ(dark, 0) << name << ": rows darker than both neighbours in column " << x << ", the first at y "
                       << first;
  }
}

void ExpectReadableHud(const Picture& p, const std::string& name) {
  for (const Box& label : kHudLabels) {
    std::vector<double> light;
    for (int y = label.top; y <= label.bottom; ++y)
      for (int x = label.left; x <= label.right; ++x) light.push_back(Luminance(p.At(x, y)));
    std::sort(light.begin(), light.end());
    double ink = light[light.size() * 98 / 100], ground = light[light.size() / 2];
    double contrast = (std::max(ink, ground) + 0.05) / (std::min(ink, ground) + 0.05);
    EXPECT_GE(contrast, 4.5) << name << ": the counter at x " << label.left << ", y " << label.top;
  }
}

void ExpectPopupTextInside(const Picture& p, const std::string& name) {
  auto cream = [](Rgba c) { return Near(c, Rgb(0xFFF4D6), 4); };
  auto ink = [](Rgba c) { return Near(c, Rgb(0x5A3B1F), 40); };
  Box box;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x)
      if (cream(p.At(x, y))) box.Add(x, y);
  ASSERT_FALSE(box.Empty()) << name << ": no popup box";
  EXPECT_GT(box.left, 0) << name << ": the box runs off the screen's left edge";
  EXPECT_LT(box.right, p.width - 1) << name;
  int inside = 0, outside = 0;
  for (int y = box.top; y <= box.bottom; ++y)
    for (int x = 0; x < p.width; ++x)
      if (ink(p.At(x, y))) (x >= box.left && x <= box.right ? inside : outside)++;
  EXPECT_GT(inside, 300) << name << ": the popup's text";
  EXPECT_EQ(outside, 0) << name << ": text beside the box";
  for (int x = box.left; x <= box.right; x += 4) {
    EXPECT_FALSE(ink(p.At(x, box.top))) << name << ": text crosses the box's top at x " << x;
    EXPECT_FALSE(ink(p.At(x, box.bottom))) << name << ": text crosses the box's bottom at x " << x;
  }
}

// The corners show the same still sky and ground behind the panel as without it: dimmed, they are darker
// or at least tinted (a dark blue dim over the dark ground), never untouched.
void ExpectCornersDimmed(const Picture& p, const Picture& behind, const std::string& name) {
  for (auto [x, y] : {std::pair{2, 2}, {1917, 2}, {2, 1077}, {1917, 1077}}) {
    Rgba dimmed = p.At(x, y), plain = behind.At(x, y);
    EXPECT_FALSE(Near(dimmed, plain, 4)) << name << ": corner " << x << ", " << y << " is not dimmed";
    EXPECT_LE(Luma(dimmed), Luma(plain) + 2) << name << ": corner " << x << ", " << y;
  }
}

TEST_P(PlayWindowTest, EveryScreenReadsCleanlyInBothLanguages) {
  std::map<std::pair<std::string, std::string>, std::vector<std::pair<double, std::string>>> runs;
  std::vector<const Screen*> screens;
  for (const Screen& screen : kScreens)
    if (Software() || !screen.software) screens.push_back(&screen);
  for (const Screen* screen : screens)
    runs[{screen->scenario, screen->lang}].push_back({screen->at, screen->name});
  for (const auto& [run, shots] : runs) {
    Play(run.first, shots, *run.second.c_str() ? " --lang " + run.second : "");
    if (IsSkipped()) return;
  }
  std::map<std::string, Picture> pictures;
  for (const Screen* screen : screens) pictures[screen->name] = Shot(screen->name);
  for (const Screen* each : screens) {
    const Screen& screen = *each;
    const Picture& p = pictures[screen.name];
    ASSERT_EQ(p.pixels.size(), std::size_t(1920 * 1080)) << screen.name;
    EXPECT_GT(p.DistinctColours(), 40u) << screen.name;  // drawn, not a blank or single-colour frame
    if (screen.checks & kSky) ExpectNoDarkRows(p, screen.name);
    if (screen.checks & kHud) ExpectReadableHud(p, screen.name);
    if (screen.checks & kPopup) ExpectPopupTextInside(p, screen.name);
    if (screen.checks & kDimmed) ExpectCornersDimmed(p, pictures[screen.undimmed], screen.name);
    if (screen.checks & kAdCovers)
      for (auto [x, y] : {std::pair{2, 2}, {1917, 2}, {2, 1077}, {1917, 1077}}) {
        Rgba c = p.At(x, y);
        EXPECT_TRUE(c.b > c.g + 60 && c.r > c.g) << screen.name << ": corner " << x << ", " << y;
      }
  }
  if (!Software()) return;
  // What each screen is about: the sky, the play button and the banner at home; the ginger lead cat on
  // the course; the panels' orange buttons; the revive countdown over the centre; the settings card; the
  // tutorial's hand in the sky right of the pack, clear of the course.
  const Picture &home = pictures["home"], &run = pictures["run"], &revive = pictures["revive"],
                &over = pictures["gameover"];
  EXPECT_TRUE(Near(home.At(5, 0), Palette::SkyTop, 10));
  EXPECT_GT(home.Count(Orange), 20000);
  EXPECT_TRUE(Near(home.At(960, 1080 - 40), Palette::ButtonSecondary));
  EXPECT_GT(run.Count([](Rgba p) { return Near(p, Rgb(0xE8913A), 8); }), 500);
  Rgba sky = run.At(5, 0);
  EXPECT_GT(sky.b, sky.r + 40);
  for (const char* panel : {"pause", "revive", "gameover"}) {
    // The pause panel's card is light; the dark cards of the others darken the whole screen.
    if (std::string(panel) != "pause") {
      EXPECT_LT(pictures[panel].MeanLight(), run.MeanLight() * 0.8) << panel;
    }
    EXPECT_GT(pictures[panel].Count(Orange), 15000) << panel;
  }
  EXPECT_TRUE(Orange(revive.At(960, 330)));
  // The first run sets a best: its gold mark, with confetti in the game's colours around it.
  EXPECT_GT(over.Count([](Rgba p) { return Near(p, Rgb(0xFFD166), 10); }), 400);
  EXPECT_GT(over.Count([](Rgba p) { return Near(p, Palette::Accent, 6); }), 200);
  EXPECT_FALSE(Orange(over.At(960, 330)));
  EXPECT_GT(pictures["settings_en"].Count([](Rgba p) { return Near(p, Rgb(0xF6E3C6), 4); }), 300000);
  for (const char* hint : {"hint_zh", "hint_en"}) {
    auto hand = [](Rgba p) { return Near(p, Rgb(0xFFD8B0), 6); };
    int above = 0, below = 0;
    for (int y = 0; y < 1080; ++y)
      for (int x = 980; x < 1340; ++x) (y < 480 ? above : below) += hand(pictures[hint].At(x, y));
    EXPECT_GT(above, 2000) << hint << ": the tapping hand";
    EXPECT_LT(below, 200) << hint << ": nothing of it on the course";
  }
  // Nothing of the Chinese popup shows through the English one, and the other way round.
  EXPECT_NE(pictures["hint_zh"].Count([](Rgba p) { return Near(p, Rgb(0x5A3B1F), 40); }),
            pictures["hint_en"].Count([](Rgba p) { return Near(p, Rgb(0x5A3B1F), 40); }));
}

// The default renderer (accelerated where the driver is), and SDL's software renderer.
INSTANTIATE_TEST_SUITE_P(Renderers, PlayWindowTest, ::testing::Values("", " --software"),
                         [](const auto& info) { return *info.param ? "Software" : "Default"; });

}  // namespace
}  // namespace cp
