#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "runner/AutoplayBot.h"

namespace cp {
class ContentLibrary;
}

namespace catpack {

class GameHarness;

// One headless run played by the bot, from app start (tutorial skipped by the stored setting) until the
// pack is gone or the time is up. With `part`, every level part after the start part is that one, and the
// run ends once the first of them has scrolled past the whole pack.
class AutoplayRun {
 public:
  struct Options {
    unsigned seed = 0;
    AutoplayBot::Taps taps = AutoplayBot::Taps::Perfect;
    std::string part;          // a level part template to test, or empty
    bool untilTimeUp = false;  // play again after each game over until maxSeconds have passed
    double maxSeconds = 600;   // of real time
    int fps = 60;
    std::filesystem::path assets;  // empty: the default asset root
    // A library on `assets` shared by the runs of one process (see GameHarness::Options), or null.
    cp::ContentLibrary* content = nullptr;
    // Called just before and just after each game frame (the bot's thinking comes before), e.g. to count
    // what a frame takes from the heap.
    std::function<void(const cp::World&)> beforeFrame, afterFrame;
  };

  // Where a cat was lost: the level part it was in ("" for none) and the run's distance then.
  struct LossPlace {
    std::string part;
    float distance = 0;
  };

  struct Result {
    int games = 0;  // runs ended by losing the pack
    float distance = 0;
    int coins = 0;
    int fish = 0;
    std::size_t peakPack = 0;
    std::vector<std::string> losses;    // why each cat left the pack, in order
    std::vector<LossPlace> lossPlaces;  // where, in the same order
    double seconds = 0;                 // real time simulated
    long frames = 0;
    bool timedOut = false;    // still running when the time was up
    bool partPassed = false;  // with a part: its end went past the pack while a cat lived
    std::string problem;      // with a part: why it was not passed
  };

  explicit AutoplayRun(Options options) : options(std::move(options)) {}

  Result Play();

 private:
  void ForcePart(GameHarness& harness) const;
  void Collect(GameHarness& harness, Result& result) const;

  Options options;
};

}  // namespace catpack
