#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/content/ContentLibrary.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/input/Screen.h"
#include "platform/ui/TextTable.h"

namespace catpack {

// The whole game without a window, as tests and the headless runner drive it: a world, every headless
// service, and the content library on the asset folder, set up with SetUpGame. Frames are 1/fps s of real
// time.
class GameHarness {
 public:
  struct Options {
    cp::HeadlessOptions services;
    unsigned seed = 0;
    int fps = 60;
    std::filesystem::path assets;  // empty: the program's own (AssetSearch::FolderOfThisProgram)
    std::string locale = "zh";     // the language of the texts shown
    // A content library that outlives the harness, for harnesses played one after another (autoplay), so
    // that scenes and templates are read once; null: the harness has its own, on `assets`.
    cp::ContentLibrary* content = nullptr;
  };

  GameHarness();
  explicit GameHarness(Options options);
  ~GameHarness();
  // The asset folder a harness reads for Options::assets.
  static std::filesystem::path ContentFolder(const std::filesystem::path& assets);

  // Requests scene `index` and runs the frame in which it loads.
  void Start(int index);
  // Builds the home scene's objects, so its managers take their single-instance places and survive, and
  // requests the run scene: its load in the next frame removes the rest before any of them has a frame.
  void RequestRunFromHome();
  // Runs `count` frames, or as many as make `seconds` of real time.
  void Frames(int count);
  void Seconds(float seconds);

  cp::Object* Find(std::string_view name) const { return world.Find(name); }
  template <class T>
  T* Get(std::string_view objectName) const {
    return world.FindComponent<T>(objectName);
  }

  // Input, applied in the next frame: a tap is down now and up one frame later.
  void Tap(cp::Vec2 position = cp::Screen::Centre()) { platform.scriptedInput.Tap(position); }
  void TouchDown(cp::Vec2 position = cp::Screen::Centre()) { platform.scriptedInput.Down(position); }
  void TouchMove(cp::Vec2 position) { platform.scriptedInput.Move(position); }
  void TouchUp(cp::Vec2 position = cp::Screen::Centre()) { platform.scriptedInput.Up(position); }
  void Space() { platform.scriptedInput.Press(cp::Key::Space); }
  // Presses and releases the button on the object of this name; false when it is missing, inactive or not
  // interactable.
  bool Click(std::string_view objectName);

  float FrameSeconds() const { return 1.0f / float(fps); }

  // The log lines written while the harness lives (instead of stderr): the first kKeptLogLines, in room
  // reserved up front, so that a long run's logging takes no heap memory for the record.
  static constexpr std::size_t kKeptLogLines = 4096;
  std::vector<std::pair<cp::LogLevel, std::string>> log;
  bool Logged(std::string_view line) const;

  cp::World world;
  cp::HeadlessPlatform platform;

 private:
  std::unique_ptr<cp::ContentLibrary> ownContent;  // unless the options give one

 public:
  cp::ContentLibrary& content;
  cp::TextTable texts;

 private:
  int fps;
  int logSink;
};

}  // namespace catpack
