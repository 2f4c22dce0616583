#include "runner/AutoplayBot.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <tuple>
#include <utility>

#include "game/player/PlayerController.h"
#include "game/player/PlayerManager.h"
#include "game/session/GameSettings.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace catpack {
namespace {

constexpr int kHorizon = 90;                               // frames looked ahead for a loss
constexpr int kMaxWait = 60;                               // frames a touch may be planned ahead
constexpr int kFlight = 150;                               // frames a planned jump is flown at most
constexpr int kAhead = kMaxWait + 2 * kFlight + kHorizon;  // frames a decision may look ahead at most
constexpr int kSettle = 6;                                 // frames every cat must run on after landing
constexpr int kChecked = 4;                                // best touches checked for what follows them
constexpr float kMarginStep = 0.05f;                       // margins closer than this count the same
const std::vector<int> kHolds = {0, 2, 4, 6, 8, 10, 12, 14};

PlayerManager* ManagerOf(const cp::World& world) {
  cp::Object* hub = world.Find("PlayerManager");
  return hub ? hub->Get<PlayerManager>() : nullptr;
}

PlayerController* LeadOf(const cp::World& world) {
  auto* manager = ManagerOf(world);
  if (!manager || manager->cloneList.empty() || !manager->cloneList.front()) return nullptr;
  return manager->cloneList.front()->Get<PlayerController>();
}

// How well a flight ends: most cats first, the lead above all; then the widest margin.
auto Standing(bool leadSafe, int survivors, float margin) {
  return std::tuple(leadSafe, survivors, int(std::floor(margin / kMarginStep)));
}

// Of flights that end as well, the latest touch first, which keeps the choice open longest; then the shortest
// hold.
auto Rank(const JumpPlanner::Plan& plan, bool leadSafe, int survivors, float margin) {
  return std::tuple_cat(Standing(leadSafe, survivors, margin), std::tuple(plan.wait, -plan.hold));
}

auto Rank(const JumpPlanner::Plan& plan, const JumpPlanner::Flight& flight) {
  return Rank(plan, flight.leadSafe, flight.survivors, flight.margin);
}

// A flight under way ranks at most by what it can still end with.
auto Rank(const JumpPlanner::Plan& plan, const JumpPlanner::Outlook& outlook) {
  return Rank(plan, outlook.leadSafe, outlook.alive, outlook.margin);
}

}  // namespace

AutoplayBot::Action AutoplayBot::Decide(const cp::World& world, float frameSeconds) {
  const Action action = [&] {
    if (holding) {
      if (--holdLeft > 0) return Action::None;
      holding = false;
      return Action::Up;
    }
    return taps == Taps::Perfect ? DecidePerfect(world, frameSeconds) : DecideRandom(world, frameSeconds);
  }();
  ++frame;
  return action;
}

AutoplayBot::Action AutoplayBot::Hold(int frames) {
  holding = true;
  holdLeft = frames + 1;
  return Action::Down;
}

AutoplayBot::Action AutoplayBot::DecideRandom(const cp::World& world, float frameSeconds) {
  const PlayerController* lead = LeadOf(world);
  if (!lead) return Action::None;
  // About one tap every 0.8 s, each held for a random part of the jump time.
  if (std::uniform_real_distribution<float>(0, 1)(random) >= frameSeconds / 0.8f) return Action::None;
  const int longest = std::max(0, int(std::lround(lead->jumpTime / frameSeconds)));
  return Hold(std::uniform_int_distribution<int>(0, longest)(random));
}

void AutoplayBot::ReadModel(const cp::World& world, const PlayerController& lead, float frameSeconds) {
  static const std::vector<JumpModel::Ceiling> ceilings = [] {
    std::vector<JumpModel::Ceiling> steps;
    for (const auto& step : GameSettings::kSpeedSteps) steps.push_back({step.above, step.maxSpeed});
    return steps;
  }();
  model.frameSeconds = frameSeconds;
  model.launchSpeed = lead.jumpForce;
  model.maxStarts = std::max(1, int(std::lround(lead.jumpTime / frameSeconds)));
  const float scale = lead.rb ? lead.rb->gravityScale : 1;
  model.gravity = std::fabs(world.Service<cp::PhysicsWorld>().Gravity().y) * scale;
  const GameSettings* settings = nullptr;
  if (cp::Object* hub = world.Find("GameSettings")) settings = hub->Get<GameSettings>();
  // Without the game's settings the model keeps its own scroll and works out no speeds ahead.
  const JumpModel unread;
  model.speed = settings ? settings->currentSpeed : unread.speed;
  model.maxSpeed = settings ? settings->maxSpeed : unread.maxSpeed;
  model.ramp =
      settings && settings->isPlaying && !settings->isReviving ? settings->speedMultiplier : unread.ramp;
  model.RampAhead(settings ? settings->distance : 0, ceilings, settings ? kAhead : 0);
}

void AutoplayBot::LearnShape(const PlayerController& lead) {
  const auto box = CourseView::BoxOf(*lead.catCollider);
  if (!box || !lead.feetPos) return;
  const cp::Vec3 origin = lead.GetObject().Position(), feet = lead.feetPos->Position();
  shape.left = box->left - origin.x;
  shape.right = box->right - origin.x;
  shape.feetX = feet.x - origin.x;
  shape.feetRadius = lead.checkRadius;
  shape.feetBelowOrigin = origin.y - feet.y;
  // The tall box is the running one, the short one the tucked one.
  const float bottom = box->bottom - feet.y, top = box->top - feet.y;
  if (top - bottom >= shape.runTop - shape.runBottom - 0.01f)
    std::tie(shape.runBottom, shape.runTop) = std::pair(bottom, top);
  else
    std::tie(shape.airBottom, shape.airTop) = std::pair(bottom, top);
}

void AutoplayBot::ReadPack(const cp::World& world) {
  std::vector<JumpPlanner::Cat>& cats = pack.cats;
  cats.clear();
  const PlayerManager* manager = ManagerOf(world);
  if (!manager) return;
  for (cp::Object* object : manager->cloneList) {
    auto* cat = object ? object->Get<PlayerController>() : nullptr;
    if (!cat || cat->isDead || !cat->catCollider) continue;
    const cp::Vec3 origin = object->Position();
    const float feet = cat->feetPos ? cat->feetPos->Position().y : origin.y - shape.feetBelowOrigin;
    const auto box = CourseView::BoxOf(*cat->catCollider);
    const bool air = box && box->top - box->bottom < shape.runTop - shape.runBottom - 0.01f;
    cats.push_back({origin.x, feet, cat->rb ? cat->rb->Velocity().y : 0, air,
                    model.DelayFrames(std::fabs(cat->t)), cat->playerSpeed, cat->xPos});
  }
}

bool AutoplayBot::Continues(const JumpPlanner& planner, const JumpPlanner::Flight& flight) const {
  const auto untouched = planner.FlyUntouched(flight.end, kHorizon, kMaxWait + 1);
  const auto& after = untouched.Flown();
  if (after.firstLoss < 0) return true;
  const int survivors = int(flight.end.cats.size());
  // A flight that has lost a cat cannot bring them all through.
  auto whole = [](int cats) -> JumpPlanner::Worth {
    return [cats](const JumpPlanner::Plan&, const JumpPlanner::Outlook& outlook) {
      return outlook.alive == cats;
    };
  };
  // The lead flies the same with or without the others behind it, and most touches that fail here lose the
  // lead: flown alone first, it rules them out at a fraction of the cost.
  JumpPlanner::State leadAlone = flight.end;
  leadAlone.cats.resize(1);
  const auto leadUntouched = planner.FlyUntouched(leadAlone, kHorizon, kMaxWait + 1);
  for (int wait = 0; wait <= std::min(after.firstLoss, kMaxWait); wait += 3)
    for (int hold : {0, 4, 8, 14}) {
      const JumpPlanner::Plan plan{wait, hold};
      if (survivors > 1) {
        const auto lead = planner.Fly(leadUntouched, plan, kFlight, kSettle, whole(1));
        if (!lead.jumped || !lead.leadSafe) continue;
      }
      const auto next = planner.Fly(untouched, plan, kFlight, kSettle, whole(survivors));
      if (next.jumped && next.survivors == survivors) return true;
    }
  return false;
}

void AutoplayBot::Ranking::Add(Choice choice, std::size_t count) {
  const auto at = std::find_if(best.begin(), best.end(), [&](const Choice& other) {
    return Rank(choice.plan, choice.flight) > Rank(other.plan, other.flight);
  });
  if (std::size_t(at - best.begin()) >= count || choice.flight.cut) {
    rest.push_back(std::move(choice));
    return;
  }
  best.insert(at, std::move(choice));
  if (best.size() <= count) return;
  rest.push_back(std::move(best.back()));
  best.pop_back();
}

JumpPlanner::Worth AutoplayBot::Ranking::Bar(std::size_t count) const {
  return [this, count](const JumpPlanner::Plan& plan, const JumpPlanner::Outlook& outlook) {
    return best.size() < count || Rank(plan, outlook) > Rank(best.back().plan, best.back().flight);
  };
}

AutoplayBot::Ranking AutoplayBot::Rate(const JumpPlanner& planner, const JumpPlanner::Untouched& untouched,
                                       int cats) const {
  // First every touch, the latest first, only for as long as it could still end as well as any flight can
  // and better than the best so far: once one has, the others are given up at their first frame.
  const auto perfect = Standing(true, cats, JumpPlanner::kEnough);
  Ranking ranking;
  const auto bar = ranking.Bar(1);
  const JumpPlanner::Worth perfectly = [&](const JumpPlanner::Plan& plan,
                                           const JumpPlanner::Outlook& outlook) {
    return Standing(outlook.leadSafe, outlook.alive, outlook.margin) == perfect && bar(plan, outlook);
  };
  std::vector<int> waits;  // a touch in each of the next two frames, then in every other one
  for (int wait = std::min(untouched.Flown().firstLoss, kMaxWait); wait >= 0; --wait)
    if (wait < 2 || wait % 2 == 0) waits.push_back(wait);
  ranking.rest.reserve(waits.size() * kHolds.size());
  for (int wait : waits) {
    auto flights = planner.FlyHolds(untouched, wait, kHolds, kFlight, kSettle, perfectly);
    for (std::size_t i = 0; i < kHolds.size(); ++i)
      if (flights[i].jumped) ranking.Add({JumpPlanner::Plan{wait, kHolds[i]}, std::move(flights[i])}, 1);
  }
  // Then the others, as far as needed.
  Widen(planner, untouched, ranking, 1);
  return ranking;
}

void AutoplayBot::Widen(const JumpPlanner& planner, const JumpPlanner::Untouched& untouched, Ranking& ranking,
                        std::size_t count) const {
  std::vector<Choice>& rest = ranking.rest;
  while (ranking.best.size() >= count) {
    rest.push_back(std::move(ranking.best.back()));
    ranking.best.pop_back();
  }
  // The rest by the most each can still end with. The one on top is flown on for as long as it could still
  // end better than the next; once it has ended on top, none of the others can end better.
  using Rated = std::pair<decltype(Rank(JumpPlanner::Plan{}, JumpPlanner::Flight{})), std::size_t>;
  std::vector<Rated> open;
  open.reserve(rest.size());
  for (std::size_t i = 0; i < rest.size(); ++i) open.emplace_back(Rank(rest[i].plan, rest[i].flight), i);
  std::make_heap(open.begin(), open.end());
  const JumpPlanner::Worth aboveTheNext = [&](const JumpPlanner::Plan& plan,
                                              const JumpPlanner::Outlook& outlook) {
    return open.empty() || Rank(plan, outlook) > open.front().first;
  };
  std::vector<std::size_t> taken;
  while (ranking.best.size() < count && !open.empty()) {
    std::pop_heap(open.begin(), open.end());
    const std::size_t at = open.back().second;
    open.pop_back();
    Choice& top = rest[at];
    if (!top.flight.cut) {
      ranking.best.push_back(std::move(top));
      taken.push_back(at);
      continue;
    }
    top.flight = planner.Resume(untouched, top.plan, std::move(top.flight), kFlight, kSettle, aboveTheNext);
    open.emplace_back(Rank(top.plan, top.flight), at);
    std::push_heap(open.begin(), open.end());
  }
  std::sort(taken.rbegin(), taken.rend());
  for (std::size_t at : taken) {
    if (at + 1 != rest.size()) rest[at] = std::move(rest.back());
    rest.pop_back();
  }
}

std::optional<AutoplayBot::Choice> AutoplayBot::Choose(const JumpPlanner& planner,
                                                       const JumpPlanner::State& now) const {
  const auto untouched = planner.FlyUntouched(now, kHorizon, kMaxWait + 1);
  if (untouched.Flown().firstLoss < 0) return std::nullopt;
  // The best that leaves the pack a way on; failing that, simply the best. Mostly the best does, so the
  // runners-up are only flown out when it does not.
  auto ranking = Rate(planner, untouched, int(now.cats.size()));
  auto& best = ranking.best;
  if (best.empty()) return std::nullopt;
  if (Continues(planner, best.front().flight)) return best.front();
  // Each runner-up is only worked out once the ones above it have failed.
  for (std::size_t i = 1; i < kChecked; ++i) {
    Widen(planner, untouched, ranking, i + 1);
    if (i >= best.size()) break;
    if (Continues(planner, best[i].flight)) return best[i];
  }
  return best.front();
}

bool AutoplayBot::StillGood(const JumpPlanner& planner, const JumpPlanner::State& now) const {
  JumpPlanner::Plan plan = chosen->plan;
  plan.wait -= int(frame - chosenAt);
  // A cat that joined since may need another touch.
  if (plan.wait < 0 || now.cats.size() != chosenPack) return false;
  const int survivors = chosen->flight.survivors;
  const float margin = chosen->flight.margin - kMarginStep;
  // Once no more cats may be lost, the narrowest margin so far is the most the flight can end with.
  const JumpPlanner::Worth enough = [&](const JumpPlanner::Plan&, const JumpPlanner::Outlook& outlook) {
    return outlook.alive > survivors || (outlook.alive == survivors && outlook.margin >= margin);
  };
  const auto flight = planner.Fly(now, plan, kFlight, kSettle, enough);
  return flight.jumped && !flight.cut && flight.survivors >= survivors && flight.margin >= margin;
}

AutoplayBot::Action AutoplayBot::DecidePerfect(const cp::World& world, float frameSeconds) {
  const PlayerController* lead = LeadOf(world);
  if (!lead || !lead->catCollider || lead->isDead) return Action::None;
  LearnShape(*lead);
  // Only a touch on the ground jumps, and one while the last is still renewing would restart it.
  if (!lead->isGrounded || lead->isJumping || frame <= lastJumpLast + 1) return Action::None;
  ReadModel(world, *lead, frameSeconds);
  view.Refresh(world);
  ReadPack(world);
  JumpPlanner::State& now = pack;
  if (now.cats.empty()) return Action::None;
  now.earlier = {int(std::max(lastJumpFirst - frame, -1000L)), int(std::max(lastJumpLast - frame, -1000L))};
  if (!chosen || !StillGood(planner, now)) {
    chosen = Choose(planner, now);
    chosenAt = frame;
    chosenPack = now.cats.size();
  }
  if (!chosen || chosen->plan.wait != int(frame - chosenAt)) return Action::None;
  const int hold = chosen->plan.hold;
  lastJumpFirst = frame;
  lastJumpLast = frame + std::min(hold + 1, model.maxStarts - 1);
  chosen.reset();
  return Hold(hold);
}

}  // namespace catpack
