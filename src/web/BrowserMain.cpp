// The browser build's entry point. The page (index.html) mounts the browser's storage at /data and loads
// it before main runs; the assets and the font come from the preloaded package.
#include <emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <sstream>
#include <string>

#include "platform/services/AnalyticsListing.h"
#include "platform/services/ServiceDatabase.h"
#include "platform/services/ServiceError.h"
#include "web/BrowserGame.h"
#include "web/PageBridge.h"
#include "web/PageInspect.h"

namespace {

constexpr const char* kDataDir = "/data";
std::unique_ptr<catpack::BrowserGame> game;  // the page's one game, for the animation-frame callback
double lastFrameAt = 0;

// The time since the last animation frame goes to the game as it is: LiveSession clamps a long one (a tab
// that was in the background) as on the desktop.
void OnAnimationFrame() {
  const double now = emscripten_get_now();
  const double seconds = lastFrameAt == 0 ? 0 : (now - lastFrameAt) / 1000;
  lastFrameAt = now;
  try {
    game->Frame(seconds);
  } catch (const std::exception& e) {
    emscripten_cancel_main_loop();
    catpack::PageBridge::ShowError(std::string("The game stopped: ") + e.what());
    return;
  }
  catpack::PageBridge::FrameDone(game->Frames(), game->LastFrameMs(), game->LastStepMs());
}

int ShowAnalytics() {
  std::ostringstream listing;
  try {
    cp::AnalyticsListing::Write(cp::ServiceDatabase::FileIn(kDataDir), listing);
  } catch (const cp::ServiceError& error) {
    listing << "No analytics stored in this browser yet (" << error.what() << ")\n";
  }
  catpack::PageBridge::ShowText(listing.str());
  return 0;
}

}  // namespace

int main() {
  setenv("CATPACK_FONT", "/fonts/catpack.ttf", 1);
  if (catpack::PageBridge::WantsAnalytics()) return ShowAnalytics();
  try {
    game = std::make_unique<catpack::BrowserGame>(kDataDir);
    catpack::PageInspect::Attach(&game->World());
  } catch (const std::exception& e) {
    catpack::PageBridge::ShowError(std::string("The game could not start: ") + e.what());
    return 1;
  }
  // 0 frames a second: on requestAnimationFrame, the display's own rate.
  emscripten_set_main_loop(OnAnimationFrame, 0, 0);
  return 0;
}
