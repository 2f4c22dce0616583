#pragma once
#include <optional>
#include <random>
#include <vector>

#include "platform/core/World.h"
#include "runner/CourseView.h"
#include "runner/JumpModel.h"
#include "runner/JumpPlanner.h"

namespace catpack {

class PlayerController;

// A player for headless runs. "Perfect" flies the whole pack ahead over the course it can see (the followers
// repeat the lead's jump later, each from its own place) and picks the touch and hold that bring the most
// cats through with the widest margins, landing where the next jump is still possible. "Random" taps at
// random moments and holds for random times.
class AutoplayBot {
 public:
  enum class Taps { Perfect, Random };
  enum class Action { None, Down, Up };

  AutoplayBot(Taps taps, unsigned seed) : taps(taps), random(seed) {}
  // The planner refers to the bot's own view, model and shape.
  AutoplayBot(const AutoplayBot&) = delete;
  AutoplayBot& operator=(const AutoplayBot&) = delete;

  // What the finger does before the next frame of `frameSeconds`.
  Action Decide(const cp::World& world, float frameSeconds);

 private:
  struct Choice {
    JumpPlanner::Plan plan;
    JumpPlanner::Flight flight;
  };

  // The touches rated so far: the best few flown to their end, best first, and the rest, each flown to its
  // end or given up and rated by the most it could still have ended with.
  struct Ranking {
    std::vector<Choice> best, rest;
    // Keeps the `count` best.
    void Add(Choice choice, std::size_t count);
    // Whether a flight may still make the `count` best.
    JumpPlanner::Worth Bar(std::size_t count) const;
  };

  Action DecidePerfect(const cp::World& world, float frameSeconds);
  Action DecideRandom(const cp::World& world, float frameSeconds);
  // Every touch from here before the first loss of the untouched flight of a pack of `cats`, the best one
  // flown out.
  Ranking Rate(const JumpPlanner& planner, const JumpPlanner::Untouched& untouched, int cats) const;
  // Flies on the rest as far as needed to know the `count` best, the best `count - 1` being known already.
  void Widen(const JumpPlanner& planner, const JumpPlanner::Untouched& untouched, Ranking& ranking,
             std::size_t count) const;
  // The best touch from here, if a loss lies ahead without one.
  std::optional<Choice> Choose(const JumpPlanner& planner, const JumpPlanner::State& now) const;
  // Whether the pack, as it lands, can get over what follows.
  bool Continues(const JumpPlanner& planner, const JumpPlanner::Flight& flight) const;
  // Whether the chosen touch still brings as many cats through as when it was chosen.
  bool StillGood(const JumpPlanner& planner, const JumpPlanner::State& now) const;
  // Reads the pack into `pack.cats`, keeping its room from frame to frame.
  void ReadPack(const cp::World& world);
  // Learns the cat's box around its feet, running and in the air, from what the lead's collider does.
  void LearnShape(const PlayerController& lead);
  // Reads the jump and the scroll into `model`, keeping its speed table's room from frame to frame.
  void ReadModel(const cp::World& world, const PlayerController& lead, float frameSeconds);
  Action Hold(int frames);

  Taps taps;
  std::mt19937 random;
  CourseView view;
  JumpPlanner::Shape shape;
  JumpModel model;          // as read for the decision
  JumpPlanner::State pack;  // where the pack stands for the decision
  // Kept from decision to decision with the room its flights have made.
  JumpPlanner planner{view, model, shape};
  long frame = 0;                                  // the frame the decision is for
  long lastJumpFirst = -100, lastJumpLast = -100;  // the frames the last touch renewed the jump in
  std::optional<Choice> chosen;                    // the touch waited for, its wait counted from `chosenAt`
  long chosenAt = 0;
  std::size_t chosenPack = 0;  // cats in the pack when it was chosen
  bool holding = false;
  int holdLeft = 0;
};

}  // namespace catpack
