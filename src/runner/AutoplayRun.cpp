/*
 * Plays one run frame by frame: the bot decides, the harness passes its touch on and advances the
 * game, and then the losses, the score and the end conditions are read from the world. The loop
 * ends when the tested part is passed, shortly after the pack is gone, or when the frames run out.
 * What ended it decides the flags and the problem text filled in afterwards.
 */
#include "runner/AutoplayRun.h"

#include "game/GameScenes.h"
#include "game/course/LevelGenerator.h"
#include "game/player/PlayerManager.h"
#include "game/session/GameSettings.h"
#include "runner/GameHarness.h"
#include "runner/LossTracker.h"

namespace catpack {
namespace {

constexpr float kAfterLastLoss = 1.0f;  // seconds run on after the pack is gone, for its last reports

}  // namespace

// Has to come before the run is requested, so that the builder is in place when the run's scene is
// made.
void AutoplayRun::ForcePart(GameHarness& harness) const {
  if (options.part.empty()) return;
  harness.world.SetSceneBuilder(GameScenes(harness.content, &harness.content.GetTemplate(options.part)));
}

void AutoplayRun::Collect(GameHarness& harness, Result& result) const {
  // Called after each frame; if the settings object is absent, the last values read stay.
  if (auto* settings = harness.Get<GameSettings>("GameSettings")) {
    result.distance = settings->distance;
    result.coins = settings->coinCollected;
    result.fish = settings->fishCollected;
  }
}

AutoplayRun::Result AutoplayRun::Play() {
  GameHarness::Options harnessOptions;
  harnessOptions.seed = options.seed;
  harnessOptions.fps = options.fps;
  harnessOptions.assets = options.assets;
  harnessOptions.content = options.content;
  GameHarness harness(harnessOptions);
  harness.platform.settings.Seed("IgnoreTutorialLevel", 1);
  ForcePart(harness);
  harness.RequestRunFromHome();

  AutoplayBot bot(options.taps, options.seed);
  LossTracker pack;
  Result result;
  cp::Ref<cp::Object> partEnd;
  const long maxFrames = long(options.maxSeconds * options.fps);
  // -1 while no loss is being waited out. The frame of the loss already counts as 1, so at 60 fps
  // the loop stops 60 frames after it, when the count reaches 61.
  long framesAfterLoss = -1;
  for (; result.frames < maxFrames; ++result.frames) {
    switch (bot.Decide(harness.world, harness.FrameSeconds())) {
      case AutoplayBot::Action::Down:
        harness.TouchDown();
        break;
      case AutoplayBot::Action::Up:
        harness.TouchUp();
        break;
      case AutoplayBot::Action::None:
        break;
    }
    if (options.beforeFrame) options.beforeFrame(harness.world);
    harness.Frames(1);
    if (options.afterFrame) options.afterFrame(harness.world);
    pack.Update(harness.world);
    Collect(harness, result);
    // Only the losses new in this frame are added, each with the distance Collect has just stored,
    // so Collect must run first.
    for (std::size_t i = result.lossPlaces.size(); i < pack.Parts().size(); ++i)
      result.lossPlaces.push_back({pack.Parts()[i], result.distance});
    if (!options.part.empty()) {
      auto* generator = harness.world.FindComponent<LevelGenerator>();
      // The mark is taken only while `partEnd` is empty, so parts spawned later do not move it
      // further away.
      if (!partEnd && generator && generator->LevelPartsSpawned() > 0 && generator->LastEndPosition())
        partEnd = generator->LastEndPosition()->Handle();
      // Past the whole pack: even a cat at the left edge has run over the part.
      if (partEnd && partEnd->Position().x < PlayerManager::kLostLeftOfX && pack.PackSize() > 0) {
        result.partPassed = true;
        break;
      }
    }
    if (pack.EverHadCats() && pack.PackSize() == 0 && framesAfterLoss < 0) {
      framesAfterLoss = 0;
      ++result.games;
    }
    if (framesAfterLoss >= 0 && options.untilTimeUp) {
      // A new run once the game-over panel offers it.
      if (harness.Click("PlayAgainButton")) framesAfterLoss = -1;
    } else if (framesAfterLoss >= 0 && ++framesAfterLoss > long(kAfterLastLoss * options.fps)) {
      break;
    }
  }
  // Each break leaves `frames` below the limit, so reaching it means the time ran out.
  result.timedOut = result.frames >= maxFrames;
  result.seconds = double(result.frames) / options.fps;
  result.peakPack = pack.PeakPack();
  result.losses = pack.Causes();
  if (!options.part.empty() && !result.partPassed)
    result.problem = pack.PackSize() == 0 ? "the pack was lost" : "the part never scrolled past the pack";
  harness.world.DestroyAll();
  return result;
}

}  // namespace catpack
