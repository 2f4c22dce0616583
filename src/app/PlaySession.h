#pragma once
#include "platform/anim/AnimationSystem.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/services/TestAdsMediation.h"

namespace catpack {

// A game the window shows: live on the desktop platform, or driven by a scenario.
class PlaySession {
 public:
  virtual ~PlaySession() = default;

  virtual cp::World& World() = 0;
  virtual cp::AnimationSystem& Animation() = 0;
  virtual cp::TestAdsMediation& Ads() = 0;
  virtual double AdSeconds() const = 0;
  // Where the player's own touches go; null when a script drives the game.
  virtual cp::Input* PlayerInput() = 0;
  // Runs the next frame; `realSeconds` is how long the last one took on screen. Returns the seconds the
  // frame covered on the session's own clock.
  virtual double Step(double realSeconds) = 0;
  // The scenario ran out (a live game never does).
  virtual bool Finished() const = 0;
  // Opens the sound device. Called once the first frame is on screen: opening it takes about a tenth of a
  // second, which the first frame need not wait for.
  virtual void OpenAudio() = 0;
};

}  // namespace catpack
