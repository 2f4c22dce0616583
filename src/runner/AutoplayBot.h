#pragma once
#include <random>

#include "platform/core/World.h"
#include "runner/CourseView.h"
#include "runner/JumpModel.h"
#include "runner/JumpPlanner.h"

namespace catpack {

class PlayerController;

// A player for headless runs. "Perfect" reads the course ahead of the lead cat (holes and steps in the
// ground, hazards in its running band), and jumps at the last safe moment, holding as long as the obstacle
// needs. "Random" taps at random moments and holds for random times.
class AutoplayBot {
 public:
  enum class Taps { Perfect, Random };
  enum class Action { None, Down, Up };

  AutoplayBot(Taps taps, unsigned seed) : taps(taps), random(seed) {}

  // What the finger does before the next frame of `frameSeconds`.
  Action Decide(const cp::World& world, float frameSeconds);

 private:
  // The first obstacle ahead: how far its front is, how long it is, how high the cat must rise.
  struct Obstacle {
    float distance = 0;
    float length = 0;
    float height = 0;
  };

  Action DecidePerfect(const cp::World& world, float frameSeconds);
  Action DecideRandom(const cp::World& world, float frameSeconds);
  std::optional<Obstacle> FindObstacle(const PlayerController& lead, float lookahead) const;
  // The lead's box around its feet; the air box is learnt from what the lead's collider does in the air.
  std::optional<JumpPlanner::Body> BodyOf(const PlayerController& lead);
  // The shortest hold that lands safely from `body`, if any.
  std::optional<float> SafeHold(const JumpPlanner& planner, const JumpPlanner::Body& body, float delay,
                                float frameSeconds, float maxHold) const;
  JumpModel ModelOf(const cp::World& world, const PlayerController& lead) const;
  Action Hold(float seconds);

  Taps taps;
  std::mt19937 random;
  CourseView view;
  // The collider's bottom and top above the feet, running and in the air, once seen.
  std::optional<std::pair<float, float>> groundShape, airShape;
  float sinceRefresh = 0;     // seconds since the course was last read
  float awaitingTakeoff = 0;  // seconds left to wait for the last jump to leave the ground
  bool holding = false;
  float holdLeft = 0;
};

}  // namespace catpack
