#pragma once
#include <string>

namespace catpack {

// What the game tells the page it runs in (index.html's `catpack` object) and asks of it.
struct PageBridge {
  // The page was opened with ?analytics: list the stored analytics instead of playing.
  static bool WantsAnalytics();
  static void ShowText(const std::string& text);
  static void ShowError(const std::string& message);
  // After each frame: the page's tests and benchmark read the frame count and the frame's C++ cost (all of
  // it, and the game frame's own part).
  static void FrameDone(long frames, double frameMs, double stepMs);
};

}  // namespace catpack
