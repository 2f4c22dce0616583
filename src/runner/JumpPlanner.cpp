#include "runner/JumpPlanner.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

#include "game/player/CatchTheCats.h"
#include "game/player/PlayerManager.h"

namespace catpack {
namespace {

constexpr float kPenetration = 0.35f;  // a box this far into a surface it came down on is pushed back up
constexpr float kTouching = 0.01f;     // boxes closer than this do not count as overlapping
// Hazards and ground further than kEnough along x from a cat's box leave its clearance as it is (capped at
// kEnough). The course is cut into stretches kStretch wide, by where a cat's origin is along it; each has the
// boxes any question about a cat there can reach, with kNearRoom more for rounding.
constexpr float kStretch = 4;
constexpr float kNearRoom = 0.5f;

bool Overlap(const WorldBox& a, const WorldBox& b) {
  return a.left < b.right - kTouching && a.right > b.left + kTouching && a.bottom < b.top - kTouching &&
         a.top > b.bottom + kTouching;
}

// The gap between two boxes along the axis that separates them most; negative when they overlap.
float Gap(const WorldBox& a, const WorldBox& b) {
  return std::max({b.left - a.right, a.left - b.right, b.bottom - a.top, a.bottom - b.top});
}

// Whether a feet check, a circle at (cx, cy) of radius r, touches the ground box.
bool Touches(const WorldBox& ground, float cx, float cy, float r) {
  const float dy = std::max({ground.bottom - cy, 0.0f, cy - ground.top});
  // Adding the other square can only keep the sum as large: most ground is too far below a cat in the air.
  if (dy * dy > r * r) return false;
  const float dx = std::max({ground.left - cx, 0.0f, cx - ground.right});
  return dx * dx + dy * dy <= r * r;
}

bool Within(JumpPlanner::Starts starts, int start) {
  return start >= starts.first && start <= starts.last;
}

// The next frame after `frame` in which something `gap` out of reach there, closing in by at most `closing` a
// frame, may be within reach: it is given half its gap, which leaves room for rounding.
int NextInReach(int frame, float gap, float closing) {
  const float frames = gap / (2 * closing);
  if (!(frames >= 1)) return frame + 1;
  return frame + 1 + int(std::min(frames, 1e6f));
}

}  // namespace

// The ground boxes and still hazards of the view near a cat, in the view's order: those of the stretch of
// course its origin is in, good while it stays there. Most of a course lies far from the pack at any moment.
struct JumpPlanner::Near {
  // The stretch, from `from` up to `to`; empty, it holds for no position, and the first step gathers.
  float from = std::numeric_limits<float>::infinity(), to = -from;
  int stretch = -2;  // its number; -1 before the first, the count after the last, -2 none yet
  const WorldBox* const* ground = nullptr;
  const WorldBox* const* hazards = nullptr;
  int groundCount = 0, hazardCount = 0;
  float groundTop = -std::numeric_limits<float>::infinity();  // the highest top of the ground boxes
};

struct JumpPlanner::Track {
  Cat cat;
  bool alive = true;
  bool airborne = false;  // has left the ground since its last renewal and not landed again
  int grounded = 0;       // frames on the ground in a row
  float margin = kEnough;
  const WorldBox* under = nullptr;  // the ground under the feet check after the last step
  Near near;
};

// Every stretch's nearby boxes, worked out once for the view and the cat's shape as they were read.
struct JumpPlanner::Stretches {
  // What they were worked out from: the view's boxes, where they were (the stretches point at them) and as
  // they were.
  bool read = false;
  const WorldBox* groundAt0 = nullptr;
  const CourseView::Hazard* hazardsAt0 = nullptr;
  std::vector<WorldBox> ground, hazards;
  std::vector<char> charges;
  float fromOffset = 0, toOffset = 0;  // the reach of a question about a cat, from its origin's x
  // Stretch k begins at Edge(k); the last one ends at Edge(count). Before and after them nothing is near.
  float origin = 0;
  std::size_t count = 0;
  float Edge(std::size_t k) const { return origin + float(k) * kStretch; }
  // By stretch, where its boxes begin in `nearGround` and `nearHazards`, and one past the last one's.
  std::vector<std::size_t> groundAt, hazardsAt;
  std::vector<const WorldBox*> nearGround, nearHazards;
  std::vector<float> groundTop;                            // by stretch
  std::vector<std::pair<std::size_t, std::size_t>> spans;  // working room: by box, the stretches it is near
};

void JumpPlanner::ReadView() const {
  Stretches& s = *stretches;
  // Every box any question about the cat's box or feet can reach.
  const float reach = JumpPlanner::kEnough + kNearRoom;
  const float fromOffset = std::min(shape.left, shape.feetX - shape.feetRadius) - reach;
  const float toOffset = std::max(shape.right, shape.feetX + shape.feetRadius) + reach;
  const auto& ground = view.Ground();
  const auto& hazards = view.Hazards();
  auto same = [](const WorldBox& a, const WorldBox& b) { return std::memcmp(&a, &b, sizeof(WorldBox)) == 0; };
  bool unchanged = s.read && s.fromOffset == fromOffset && s.toOffset == toOffset &&
                   s.groundAt0 == ground.data() && s.hazardsAt0 == hazards.data() &&
                   std::equal(ground.begin(), ground.end(), s.ground.begin(), s.ground.end(), same) &&
                   hazards.size() == s.hazards.size();
  for (std::size_t i = 0; unchanged && i < hazards.size(); ++i)
    unchanged = same(hazards[i].box, s.hazards[i]) && hazards[i].charges == bool(s.charges[i]);
  if (unchanged) return;
  s.read = true;
  s.groundAt0 = ground.data();
  s.hazardsAt0 = hazards.data();
  s.ground.assign(ground.begin(), ground.end());
  s.hazards.clear();
  s.charges.clear();
  for (const auto& hazard : hazards) {
    s.hazards.push_back(hazard.box);
    s.charges.push_back(hazard.charges);
  }
  s.fromOffset = fromOffset;
  s.toOffset = toOffset;
  // The stretches cover every origin position from which a question reaches any box.
  float lo = std::numeric_limits<float>::infinity(), hi = -lo;
  for (const WorldBox& box : ground) lo = std::min(lo, box.left), hi = std::max(hi, box.right);
  for (const auto& hazard : hazards)
    if (!hazard.charges) lo = std::min(lo, hazard.box.left), hi = std::max(hi, hazard.box.right);
  s.count = 0;
  if (lo <= hi && std::isfinite(lo) && std::isfinite(hi)) {
    s.origin = lo - toOffset - kStretch;
    s.count = std::size_t(std::ceil((hi - fromOffset - s.origin) / kStretch)) + 1;
  }
  const std::size_t count = s.count;
  // The stretches a box is near (some question from within them reaches it), first and one past the last:
  // from a guess by its place, the first whose questions reach back to it, then on while they do not pass it.
  auto span = [&](const WorldBox& box) {
    const float guess = (box.left - toOffset - s.origin) / kStretch;
    std::size_t k = guess > 0 ? std::size_t(std::min(guess, float(count))) : 0;
    while (k > 0 && box.left <= s.Edge(k) + toOffset) --k;
    while (k < count && box.left > s.Edge(k + 1) + toOffset) ++k;
    std::size_t end = k;
    while (end < count && !(box.right < s.Edge(end) + fromOffset)) ++end;
    return std::pair(k, end);
  };
  // Each kind's boxes by stretch, in the view's order.
  auto fill = [&](std::vector<std::size_t>& at, std::vector<const WorldBox*>& boxes, auto each) {
    s.spans.clear();
    at.assign(count + 1, 0);
    each([&](const WorldBox& box) {
      s.spans.push_back(span(box));
      for (std::size_t k = s.spans.back().first; k < s.spans.back().second; ++k) ++at[k + 1];
    });
    for (std::size_t k = 0; k < count; ++k) at[k + 1] += at[k];
    boxes.resize(at[count]);
    std::size_t box = 0;
    each([&](const WorldBox& near) {
      const auto [first, end] = s.spans[box++];
      for (std::size_t k = first; k < end; ++k) boxes[at[k]++] = &near;
    });
    // Each stretch's room now begins where the next one's did.
    for (std::size_t k = count; k > 0; --k) at[k] = at[k - 1];
    at[0] = 0;
  };
  fill(s.groundAt, s.nearGround, [&](auto take) {
    for (const WorldBox& box : ground) take(box);
  });
  fill(s.hazardsAt, s.nearHazards, [&](auto take) {
    for (const auto& hazard : hazards)
      if (!hazard.charges) take(hazard.box);
  });
  s.groundTop.assign(count, -std::numeric_limits<float>::infinity());
  for (std::size_t k = 0; k < count; ++k)
    for (std::size_t i = s.groundAt[k]; i < s.groundAt[k + 1]; ++i)
      s.groundTop[k] = std::max(s.groundTop[k], s.nearGround[i]->top);
}

void JumpPlanner::Gather(Track& track, float shift) const {
  const Stretches& s = *stretches;
  const float at = track.cat.x + shift;
  Near& near = track.near;
  const float inf = std::numeric_limits<float>::infinity();
  const int count = int(s.count);
  int k = near.stretch + 1;
  // Mostly the cat has moved on into the next stretch; else a guess by its place, then set right.
  if (!(near.stretch >= -1 && k < count && at >= near.to && at < s.Edge(std::size_t(k + 1)))) {
    if (count == 0 || !(at >= s.Edge(0))) {
      k = -1;
    } else if (at >= s.Edge(std::size_t(count))) {
      k = count;
    } else {
      const float guess = (at - s.origin) / kStretch;
      k = guess < float(count) ? int(guess) : count - 1;
      while (k > 0 && at < s.Edge(std::size_t(k))) --k;
      while (k + 1 < count && at >= s.Edge(std::size_t(k + 1))) ++k;
    }
  }
  near.stretch = k;
  if (k < 0 || k >= count) {
    near.from = k < 0 ? -inf : s.Edge(std::size_t(count));
    near.to = k < 0 && count > 0 ? s.Edge(0) : inf;
    near.groundCount = near.hazardCount = 0;
    near.groundTop = -inf;
    return;
  }
  const auto i = std::size_t(k);
  near.from = s.Edge(i);
  near.to = s.Edge(i + 1);
  near.ground = s.nearGround.data() + s.groundAt[i];
  near.groundCount = int(s.groundAt[i + 1] - s.groundAt[i]);
  near.hazards = s.nearHazards.data() + s.hazardsAt[i];
  near.hazardCount = int(s.hazardsAt[i + 1] - s.hazardsAt[i]);
  near.groundTop = s.groundTop[i];
}

void JumpPlanner::Nearby(Track& track, float shift) const {
  const Near& near = track.near;
  const float at = track.cat.x + shift;
  if (at < near.from || at >= near.to) Gather(track, shift);
}

template <class Visit>
void JumpPlanner::EachNear(const Track& track, bool ground, Visit visit) const {
  const Near& near = track.near;
  const int count = ground ? near.groundCount : near.hazardCount;
  const WorldBox* const* boxes = ground ? near.ground : near.hazards;
  for (int k = 0; k < count; ++k)
    if (!visit(*boxes[k])) return;
}

template <class Visit>
void JumpPlanner::EachGroundNear(const Track& track, Visit visit) const {
  EachNear(track, true, visit);
}

const WorldBox* JumpPlanner::GroundUnder(Track& track, float shift) const {
  const float cx = track.cat.x + shift + shape.feetX, cy = track.cat.feet, r = shape.feetRadius;
  const WorldBox* under = nullptr;
  Nearby(track, shift);
  EachGroundNear(track, [&](const WorldBox& ground) {
    if (Touches(ground, cx, cy, r)) under = &ground;
    return !under;
  });
  return under;
}

// Inlined into Advance, as are GroundAround, Step and the charging hazards' frame: called for every cat or
// frame flown, their calls would cost more than most of what they do.
[[gnu::always_inline]] inline bool JumpPlanner::ClearOfHazards(const Track& track, const WorldBox& box,
                                                               float& clearance) const {
  auto clear = [&](const WorldBox& hazard) {
    if (Overlap(box, hazard)) return false;
    clearance = std::min(clearance, Gap(box, hazard));
    return true;
  };
  // A hazard that stays in place has not drifted.
  bool hit = false;
  EachNear(track, false, [&](const WorldBox& hazard) {
    hit = !clear(hazard);
    return !hit;
  });
  if (hit) return false;
  for (const WorldBox& hazard : charged) {
    // Further than kEnough along x it can neither touch the box nor narrow the clearance.
    if (hazard.left - box.right > kEnough || box.left - hazard.right > kEnough) continue;
    if (!clear(hazard)) return false;
  }
  return true;
}

bool JumpPlanner::HighAbove(const Track& track, const WorldBox& box) const {
  // As in Touches, the height alone rules the feet check out.
  const float top = track.near.groundTop, height = track.cat.feet - top, r = shape.feetRadius;
  return height > 0 && height * height > r * r && top < box.bottom - kEnough;
}

[[gnu::always_inline]] inline float JumpPlanner::GroundAround(Track& track, float shift, const WorldBox& box,
                                                              float clearance) const {
  const float cx = track.cat.x + shift + shape.feetX, cy = track.cat.feet, r = shape.feetRadius;
  track.under = nullptr;
  EachGroundNear(track, [&](const WorldBox& ground) {
    if (!track.under && Touches(ground, cx, cy, r)) track.under = &ground;
    // Only ground still ahead can be run into; the corner of its top is what the box must pass.
    if (ground.left < box.right - kTouching || ground.top < box.bottom - kEnough) return true;
    const float ahead = ground.left - box.right, above = box.bottom - ground.top;
    clearance = std::min(clearance, above < 0 ? ahead : std::max(ahead, above));
    return true;
  });
  return clearance;
}

[[gnu::always_inline]] inline bool JumpPlanner::Step(Track& track, float shift, bool charging) const {
  Cat& cat = track.cat;
  // The box, relative to the feet as far as its height goes; its sides stay where they are in the step.
  const float x = cat.x + shift, left = x + shape.left, right = x + shape.right;
  const float below = cat.air ? shape.airBottom : shape.runBottom,
              above = cat.air ? shape.airTop : shape.runTop;
  const float lastBottom = cat.feet + below;
  cat.velocity -= model.gravity * model.frameSeconds;
  cat.feet += cat.velocity * model.frameSeconds;
  float bottom = cat.feet + below;
  Nearby(track, shift);
  bool ranInto = false;
  // A box above every top overlaps no ground.
  if (bottom < track.near.groundTop - kTouching)
    EachGroundNear(track, [&](const WorldBox& ground) {
      if (!Overlap({left, right, bottom, cat.feet + above}, ground)) return true;
      ranInto = lastBottom < ground.top - kPenetration;  // ran into its side
      if (ranInto) return false;
      cat.feet += ground.top - bottom;
      cat.velocity = std::max(cat.velocity, 0.0f);
      bottom = cat.feet + below;
      return true;
    });
  if (ranInto) return false;
  const WorldBox box{left, right, bottom, cat.feet + above};
  // How close the box comes to a hazard, or to ground it would run into.
  float clearance = kEnough;
  const bool hazards = track.near.hazardCount != 0 || charging;
  if (hazards && !ClearOfHazards(track, box, clearance)) return false;
  // Most steps are in the air, well above all the ground.
  if (HighAbove(track, box))
    track.under = nullptr;
  else
    clearance = GroundAround(track, shift, box, clearance);
  track.margin = std::min(track.margin, clearance);
  return cat.feet + shape.feetBelowOrigin >= PlayerManager::kLostBelowY;
}

// A charging hazard as it stands in a flight: how far it has run at the pack, and the frames from which it
// may come near enough to a cat to matter, or near enough to the lead to charge. Until then it is passed
// over.
struct JumpPlanner::Charger {
  float drift = 0;
  int nearFrom = 0, chargesFrom = 0;
};

// A flight under way, as it stands at the start of frame `f`.
struct JumpPlanner::Run {
  std::vector<Track> tracks;
  Flight flight;
  Starts planned;
  float shift = 0;
  std::vector<Charger> chargers;  // by the view's charging hazard
  int nearFrom = 0;               // the first frame in which any of them may come near enough to matter
  Outlook outlook;                // as the frames flown leave it
  // The most the pack and any hazard close in on each other along x in a frame: the scroll, the cats' run
  // forward and the charge.
  float closing = 0;
  int soonest = 0, latest = 0;  // the fewest and most frames from a renewal's start to a body
  int f = 0;
};

struct JumpPlanner::Untouched::Frames {
  State from;
  // The untouched flight at the start of each of its first `kept` frames; the rest is room left from an
  // earlier flight, to be copied over.
  std::vector<Run> starts;
  std::size_t kept = 0;
  void Keep(const Run& run) {
    if (kept < starts.size())
      starts[kept] = run;
    else
      starts.push_back(run);
    ++kept;
  }
};

// FlyHolds' working room, kept from call to call so that its runs are copied into the room they have.
struct JumpPlanner::Holds {
  struct Hold {
    int forksAt = 0;      // the frame from which it flies apart from the longest
    bool forked = false;  // flying on its own
    bool given = false;
  };
  Run trunk;               // the longest hold's flight
  std::vector<Run> forks;  // the shorter ones, once they have forked off
  std::vector<Hold> holds;
};

JumpPlanner::JumpPlanner(const CourseView& view, const JumpModel& model, const Shape& shape)
    : view(view),
      model(model),
      shape(shape),
      holdsRoom(std::make_unique<Holds>()),
      stretches(std::make_unique<Stretches>()) {}

JumpPlanner::~JumpPlanner() = default;

int JumpPlanner::Renewals(int hold) const {
  return std::min(hold + 1, model.maxStarts - 1);
}

JumpPlanner::Run JumpPlanner::Begin(const State& from) const {
  ReadView();
  Run run;
  run.tracks.reserve(from.cats.size());
  for (const Cat& cat : from.cats) run.tracks.push_back({cat, true, cat.air, 0, kEnough, nullptr, {}});
  run.shift = from.shift;
  run.chargers.resize(view.Charging().size());
  for (std::size_t i = 0; i < run.chargers.size() && i < from.drift.size(); ++i)
    run.chargers[i].drift = from.drift[i];
  float runSpeed = 0;
  for (const Cat& cat : from.cats) runSpeed = std::max(runSpeed, std::fabs(cat.runSpeed));
  for (std::size_t k = 0; k < from.cats.size(); ++k) {
    const int delay = from.cats[k].delay;
    run.soonest = k == 0 ? delay : std::min(run.soonest, delay);
    run.latest = k == 0 ? delay : std::max(run.latest, delay);
  }
  run.closing = (model.Fastest() + runSpeed + CatchTheCats::kChargeSpeed) * model.frameSeconds;
  return run;
}

[[gnu::always_inline]] inline void JumpPlanner::Charged(Run& run, int f) const {
  charged.clear();
  if (f < run.nearFrom) return;
  run.nearFrom = std::numeric_limits<int>::max();
  // How far along x the living cats' boxes reach (the steps move them up and down only), once it matters.
  float left = std::numeric_limits<float>::infinity(), right = -left;
  bool spanned = false;
  const auto& charging = view.Charging();
  for (std::size_t i = 0; i < charging.size(); ++i) {
    Charger& charger = run.chargers[i];
    if (f < charger.nearFrom) {
      run.nearFrom = std::min(run.nearFrom, charger.nearFrom);
      continue;
    }
    if (!spanned) {
      for (const Track& track : run.tracks) {
        if (!track.alive) continue;
        const float x = track.cat.x + run.shift;
        left = std::min(left, x + shape.left);
        right = std::max(right, x + shape.right);
      }
      spanned = true;
    }
    WorldBox box = charging[i].box;
    box.left += charger.drift;
    box.right += charger.drift;
    // Further than kEnough along x from every cat it can neither touch one nor narrow its clearance.
    if (box.left - right > kEnough || left - box.right > kEnough) {
      charger.nearFrom = NextInReach(f, std::max(box.left - right, left - box.right) - kEnough, run.closing);
      run.nearFrom = std::min(run.nearFrom, charger.nearFrom);
      continue;
    }
    charged.push_back(box);
    run.nearFrom = std::min(run.nearFrom, f + 1);
  }
}

[[gnu::always_inline]] inline void JumpPlanner::Charge(Run& run, int f) const {
  const auto& charging = view.Charging();
  const Cat& lead = run.tracks.front().cat;
  for (std::size_t i = 0; i < charging.size(); ++i) {
    Charger& charger = run.chargers[i];
    if (f < charger.chargesFrom) continue;
    const cp::Vec3 at = charging[i].position;
    constexpr float distance = CatchTheCats::DISTANCE_TO_PLAYER, reach = distance * distance;
    const float dx = at.x + charger.drift - (lead.x + run.shift);
    // Most are too far along x already, whatever the height.
    if (dx * dx >= reach) {
      charger.chargesFrom = NextInReach(f, std::fabs(dx) - distance, run.closing);
      continue;
    }
    const float dy = at.y - (lead.feet + shape.feetBelowOrigin);
    if (dx * dx + dy * dy < reach) charger.drift -= CatchTheCats::kChargeSpeed * model.frameSeconds;
  }
}

bool JumpPlanner::Advance(Run& run, const State& from, const std::optional<Plan>& plan, int settle) const {
  const int f = run.f++;
  const Starts earlier = from.earlier;
  Starts& planned = run.planned;
  Flight& flight = run.flight;
  float& shift = run.shift;
  Charged(run, f);
  const bool charging = !charged.empty();
  // Renewals started from frame f - 1 - run.latest to f - 1 - run.soonest may reach a body in this one.
  auto mayReach = [&](Starts starts) {
    return starts.first <= f - 1 - run.soonest && starts.last >= f - 1 - run.latest;
  };
  const bool renewing = mayReach(earlier) || mayReach(planned);
  const bool touching = plan && f == plan->wait;
  int lastStart = std::max(earlier.last, planned.last);  // of a renewal
  bool settled = plan ? planned.last >= planned.first : true;
  Outlook outlook;
  // One cat after the other: a cat's step and callbacks touch only its own track, and the touch (in the
  // lead's callbacks) starts renewals that reach no body before the next frame.
  Track* const tracks = run.tracks.data();
  const std::size_t cats = run.tracks.size();
  for (std::size_t k = 0; k < cats; ++k) {
    Track& track = tracks[k];
    if (!track.alive) continue;
    // 1. Renewals started earlier reach the body; then the physics step.
    const int start = f - 1 - track.cat.delay;  // the start of the renewal that reaches the body now, if any
    if (renewing && (Within(earlier, start) || Within(planned, start))) {
      if (Within(planned, start) && start == planned.first) {
        // The takeoff: how much ground was left in front of the feet.
        const WorldBox* under = GroundUnder(track, shift);
        const float ahead = under ? view.GroundSpan(*under).right - (track.cat.x + shift + shape.feetX) : 0;
        track.margin = std::min(track.margin, ahead);
      }
      track.cat.velocity = model.launchSpeed;
      track.cat.air = true;
      track.airborne = true;
    }
    if (!Step(track, shift, charging)) {
      track.alive = false;
      if (k == 0) flight.leadSafe = false;
      if (flight.firstLoss < 0) flight.firstLoss = f;
      continue;
    }
    // 2. The frame callbacks: ground checks, the touch, the run forward.
    const WorldBox* under = track.under;
    const int lastRenewal = lastStart + track.cat.delay;
    if (under && track.airborne && track.cat.velocity <= 0 && f > lastRenewal) {
      const auto span = view.GroundSpan(*under);
      const float feetX = track.cat.x + shift + shape.feetX;
      track.margin = std::min({track.margin, feetX - span.left, span.right - feetX});
      track.airborne = false;
    }
    if (under) track.cat.air = false;
    track.grounded = under ? track.grounded + 1 : 0;
    if (k == 0 && touching && under) {
      planned = {f, f + Renewals(plan->hold)};
      lastStart = std::max(earlier.last, planned.last);
      flight.jumped = true;
    }
    if (track.cat.x < track.cat.placeX) track.cat.x += track.cat.runSpeed * model.frameSeconds;
    settled = settled && f > lastRenewal && !track.airborne && track.grounded >= settle;
    ++outlook.alive;
    outlook.margin = std::min(outlook.margin, track.margin);
  }
  outlook.leadSafe = flight.leadSafe;
  run.outlook = outlook;
  if (cats > 0) Charge(run, f);
  shift += model.SpeedAt(from.frame + f) * model.frameSeconds;
  flight.end.frame = from.frame + f + 1;
  if (plan && f > plan->wait && !flight.jumped) return false;  // the touch came while the lead was in the air
  return !(plan && settled);
}

JumpPlanner::Flight JumpPlanner::Finish(const Run& run, const State& from) const {
  Flight flight = run.flight;
  flight.end.shift = run.shift;
  flight.end.drift.clear();
  flight.end.drift.reserve(run.chargers.size());
  flight.end.cats.reserve(run.tracks.size());
  for (const Charger& charger : run.chargers) flight.end.drift.push_back(charger.drift);
  flight.end.earlier = {run.planned.first - (flight.end.frame - from.frame),
                        run.planned.last - (flight.end.frame - from.frame)};
  flight.margin = kEnough;
  for (const Track& track : run.tracks) {
    if (!track.alive) continue;
    ++flight.survivors;
    flight.margin = std::min(flight.margin, track.margin);
    flight.end.cats.push_back(track.cat);
  }
  return flight;
}

JumpPlanner::Flight JumpPlanner::GivenUp(std::shared_ptr<Run> stood, const Outlook& outlook) {
  Flight flight;
  flight.leadSafe = outlook.leadSafe;
  flight.survivors = outlook.alive;
  flight.margin = outlook.margin;
  flight.firstLoss = stood->flight.firstLoss;
  flight.jumped = stood->flight.jumped;
  flight.cut = true;
  flight.stood = std::move(stood);
  return flight;
}

JumpPlanner::Flight JumpPlanner::FlyOn(Run& run, const State& from, const Plan& plan, int frames, int settle,
                                       const Worth& worth) const {
  std::optional<Outlook> asked;  // an outlook found worth flying on stays so
  while (run.f < frames && Advance(run, from, plan, settle)) {
    if (!worth) continue;
    const Outlook outlook = run.outlook;
    if (outlook == asked) continue;
    asked = outlook;
    if (!worth(plan, outlook)) {
      // Given up: the run is kept as it stands, and ends nowhere else.
      return GivenUp(std::make_shared<Run>(std::move(run)), outlook);
    }
  }
  return Finish(run, from);
}

JumpPlanner::Flight JumpPlanner::Fly(const State& from, std::optional<Plan> plan, int frames, int settle,
                                     const Worth& worth) const {
  Run run = Begin(from);
  if (plan) return FlyOn(run, from, *plan, frames, settle, worth);
  while (run.f < frames && Advance(run, from, plan, settle)) {
  }
  return Finish(run, from);
}

std::shared_ptr<JumpPlanner::Untouched::Frames> JumpPlanner::UnusedFrames() const {
  for (const auto& frames : spareFrames)
    if (frames.use_count() == 1) return frames;
  return spareFrames.emplace_back(std::make_shared<Untouched::Frames>());
}

// Before its touch a flight flies exactly as the untouched one does, so it can start from there.
JumpPlanner::Untouched JumpPlanner::FlyUntouched(const State& from, int frames, int kept) const {
  std::shared_ptr<Untouched::Frames> shared = UnusedFrames();
  shared->from = from;
  shared->kept = 0;
  Run run = Begin(from);
  while (run.f < frames && run.flight.firstLoss < 0) {
    if (run.f < kept) shared->Keep(run);
    Advance(run, from, std::nullopt, 0);
  }
  Untouched untouched;
  untouched.flight = Finish(run, from);
  untouched.frames = std::move(shared);
  return untouched;
}

JumpPlanner::Flight JumpPlanner::Fly(const Untouched& untouched, Plan plan, int frames, int settle,
                                     const Worth& worth) const {
  const Untouched::Frames& shared = *untouched.frames;
  if (plan.wait < 0 || std::size_t(plan.wait) >= shared.kept)
    return Fly(shared.from, plan, frames, settle, worth);
  Run run = shared.starts[std::size_t(plan.wait)];
  return FlyOn(run, shared.from, plan, frames, settle, worth);
}

std::vector<JumpPlanner::Flight> JumpPlanner::FlyHolds(const Untouched& untouched, int wait,
                                                       const std::vector<int>& holds, int frames, int settle,
                                                       const Worth& worth) const {
  const Untouched::Frames& shared = *untouched.frames;
  std::vector<Flight> flights(holds.size());
  if (holds.empty()) return flights;
  if (wait < 0 || std::size_t(wait) >= shared.kept) {
    for (std::size_t i = 0; i < holds.size(); ++i)
      flights[i] = Fly(untouched, {wait, holds[i]}, frames, settle, worth);
    return flights;
  }
  // The touch renews from frame `wait` to `wait + Renewals(hold)`; every body is at least a frame behind it,
  // so until frame `wait + Renewals(hold) + 1` starts, nothing tells a shorter hold from a longer one.
  const std::size_t longest = holds.size() - 1;
  std::vector<Run>& forks = holdsRoom->forks;
  if (forks.size() < longest) forks.resize(longest);
  // Until it forks off, a shorter hold stands where the longest one does, and is given up with it.
  std::vector<Holds::Hold>& state = holdsRoom->holds;
  state.assign(holds.size(), {});
  for (std::size_t i = 0; i < holds.size(); ++i) state[i].forksAt = wait + Renewals(holds[i]) + 1;
  Run& run = holdsRoom->trunk;
  run = shared.starts[std::size_t(wait)];
  const Plan plan{wait, holds[longest]};
  std::optional<Outlook> asked;  // as in FlyOn
  for (bool going = true; going && run.f < frames;) {
    for (std::size_t i = 0; i < longest; ++i)
      if (run.f == state[i].forksAt && run.flight.jumped && !state[i].given) {
        // The flight of `holds[i]` where the longest stands.
        Run& fork = forks[i];
        fork = run;
        fork.planned.last = run.planned.first + Renewals(holds[i]);
        state[i].forked = true;
      }
    going = Advance(run, shared.from, plan, settle);
    if (!going || !worth) continue;
    const Outlook outlook = run.outlook;
    const bool changed = outlook != asked;
    asked = outlook;
    going = false;
    // The holds given up in this frame stand where the longest does (Resume sets their own last renewal).
    std::shared_ptr<Run> stood;
    for (std::size_t i = 0; i < holds.size(); ++i) {
      Holds::Hold& hold = state[i];
      if (hold.given || hold.forked) continue;
      if (changed) hold.given = !worth(Plan{wait, holds[i]}, outlook);
      going = going || !hold.given;
      if (!hold.given) continue;
      if (!stood) stood = std::make_shared<Run>(run);
      flights[i] = GivenUp(stood, outlook);
    }
  }
  if (!state[longest].given) flights[longest] = Finish(run, shared.from);
  for (std::size_t i = 0; i < longest; ++i) {
    if (state[i].given) continue;
    if (!state[i].forked)  // the longest flight ended before telling them apart
      flights[i] = Fly(untouched, {wait, holds[i]}, frames, settle, worth);
    else
      flights[i] = FlyOn(forks[i], shared.from, Plan{wait, holds[i]}, frames, settle, worth);
  }
  return flights;
}

JumpPlanner::Flight JumpPlanner::Resume(const Untouched& untouched, Plan plan, Flight given, int frames,
                                        int settle, const Worth& worth) const {
  if (!given.stood) return Fly(untouched, plan, frames, settle, worth);
  Run run = given.stood.use_count() == 1 ? std::move(*given.stood) : *given.stood;
  // A hold given up before it forked off stood where a longer one did.
  if (run.flight.jumped) run.planned.last = run.planned.first + Renewals(plan.hold);
  run.flight.cut = false;
  return FlyOn(run, untouched.frames->from, plan, frames, settle, worth);
}

}  // namespace catpack
