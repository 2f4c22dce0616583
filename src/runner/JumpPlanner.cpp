#include "runner/JumpPlanner.h"

#include <algorithm>
#include <cmath>

#include "game/player/CatchTheCats.h"
#include "game/player/PlayerManager.h"

namespace catpack {
namespace {

constexpr float kPenetration = 0.35f;  // a box this far into a surface it came down on is pushed back up
constexpr float kTouching = 0.01f;     // boxes closer than this do not count as overlapping

bool Overlap(const WorldBox& a, const WorldBox& b) {
  return a.left < b.right - kTouching && a.right > b.left + kTouching && a.bottom < b.top - kTouching &&
         a.top > b.bottom + kTouching;
}

// The gap between two boxes along the axis that separates them most; negative when they overlap.
float Gap(const WorldBox& a, const WorldBox& b) {
  return std::max({b.left - a.right, a.left - b.right, b.bottom - a.top, a.bottom - b.top});
}

bool InWindow(JumpPlanner::Starts starts, int delay, int frame) {
  return frame >= starts.first + delay && frame <= starts.last + delay;
}

}  // namespace

struct JumpPlanner::Track {
  Cat cat;
  bool alive = true;
  bool airborne = false;  // has left the ground since its last renewal and not landed again
  int grounded = 0;       // frames on the ground in a row
  float margin = kEnough;
};

WorldBox JumpPlanner::BoxOf(const Track& track, float shift) const {
  const Cat& cat = track.cat;
  const float x = cat.x + shift;
  return {x + shape.left, x + shape.right, cat.feet + (cat.air ? shape.airBottom : shape.runBottom),
          cat.feet + (cat.air ? shape.airTop : shape.runTop)};
}

const WorldBox* JumpPlanner::GroundUnder(const Track& track, float shift) const {
  const float cx = track.cat.x + shift + shape.feetX, cy = track.cat.feet, r = shape.feetRadius;
  for (auto& ground : view.Ground()) {
    const float dx = std::max({ground.left - cx, 0.0f, cx - ground.right});
    const float dy = std::max({ground.bottom - cy, 0.0f, cy - ground.top});
    if (dx * dx + dy * dy <= r * r) return &ground;
  }
  return nullptr;
}

WorldBox JumpPlanner::HazardBox(std::size_t index, const std::vector<float>& drift) const {
  WorldBox box = view.Hazards()[index].box;
  const float dx = index < drift.size() ? drift[index] : 0;
  box.left += dx;
  box.right += dx;
  return box;
}

void JumpPlanner::Charge(std::vector<float>& drift, const Cat& lead, float shift) const {
  const auto& hazards = view.Hazards();
  drift.resize(hazards.size(), 0.0f);
  for (std::size_t i = 0; i < hazards.size(); ++i) {
    if (!hazards[i].charges) continue;
    const cp::Vec3 at = hazards[i].position;
    const float dx = at.x + drift[i] - (lead.x + shift), dy = at.y - (lead.feet + shape.feetBelowOrigin);
    if (dx * dx + dy * dy < CatchTheCats::DISTANCE_TO_PLAYER * CatchTheCats::DISTANCE_TO_PLAYER)
      drift[i] -= CatchTheCats::kChargeSpeed * model.frameSeconds;
  }
}

float JumpPlanner::Clearance(const WorldBox& box, const std::vector<float>& drift) const {
  float clearance = kEnough;
  for (std::size_t i = 0; i < view.Hazards().size(); ++i)
    clearance = std::min(clearance, Gap(box, HazardBox(i, drift)));
  for (auto& ground : view.Ground()) {
    // Only ground still ahead can be run into; the corner of its top is what the box must pass.
    if (ground.left < box.right - kTouching || ground.top < box.bottom - kEnough) continue;
    const float ahead = ground.left - box.right, above = box.bottom - ground.top;
    clearance = std::min(clearance, above < 0 ? ahead : std::max(ahead, above));
  }
  return clearance;
}

bool JumpPlanner::Step(Track& track, float shift, const std::vector<float>& drift) const {
  Cat& cat = track.cat;
  const float lastBottom = cat.feet + (cat.air ? shape.airBottom : shape.runBottom);
  cat.velocity -= model.gravity * model.frameSeconds;
  cat.feet += cat.velocity * model.frameSeconds;
  WorldBox box = BoxOf(track, shift);
  for (auto& ground : view.Ground()) {
    if (!Overlap(box, ground)) continue;
    if (lastBottom < ground.top - kPenetration) return false;  // ran into its side
    cat.feet += ground.top - box.bottom;
    cat.velocity = std::max(cat.velocity, 0.0f);
    box = BoxOf(track, shift);
  }
  for (std::size_t i = 0; i < view.Hazards().size(); ++i)
    if (Overlap(box, HazardBox(i, drift))) return false;
  track.margin = std::min(track.margin, Clearance(box, drift));
  return cat.feet + shape.feetBelowOrigin >= PlayerManager::kLostBelowY;
}

JumpPlanner::Flight JumpPlanner::Fly(const State& from, std::optional<Plan> plan, int frames,
                                     int settle) const {
  std::vector<Track> tracks;
  tracks.reserve(from.cats.size());
  for (const Cat& cat : from.cats) tracks.push_back({cat, true, cat.air, 0, kEnough});
  Flight flight;
  const Starts earlier = from.earlier;
  Starts planned;
  float shift = from.shift;
  std::vector<float> drift = from.drift;
  for (int f = 0; f < frames; ++f) {
    // 1. Renewals started earlier reach the bodies; then the physics step.
    for (std::size_t k = 0; k < tracks.size(); ++k) {
      Track& track = tracks[k];
      if (!track.alive) continue;
      const bool renewed =
          InWindow(earlier, track.cat.delay, f - 1) || InWindow(planned, track.cat.delay, f - 1);
      if (renewed) {
        if (InWindow(planned, track.cat.delay, f - 1) && f - 1 == planned.first + track.cat.delay) {
          // The takeoff: how much ground was left in front of the feet.
          const WorldBox* under = GroundUnder(track, shift);
          const float ahead = under ? view.SpanOf(*under).right - (track.cat.x + shift + shape.feetX) : 0;
          track.margin = std::min(track.margin, ahead);
        }
        track.cat.velocity = model.launchSpeed;
        track.cat.air = true;
        track.airborne = true;
      }
      if (!Step(track, shift, drift)) {
        track.alive = false;
        if (k == 0) flight.leadSafe = false;
        if (flight.firstLoss < 0) flight.firstLoss = f;
      }
    }
    // 2. The frame callbacks: ground checks, the touch, the run forward.
    bool settled = plan ? planned.last >= planned.first : true;
    for (std::size_t k = 0; k < tracks.size(); ++k) {
      Track& track = tracks[k];
      if (!track.alive) continue;
      const WorldBox* under = GroundUnder(track, shift);
      const int lastRenewal = std::max(earlier.last, planned.last) + track.cat.delay;
      if (under && track.airborne && track.cat.velocity <= 0 && f > lastRenewal) {
        const auto span = view.SpanOf(*under);
        const float feetX = track.cat.x + shift + shape.feetX;
        track.margin = std::min({track.margin, feetX - span.left, span.right - feetX});
        track.airborne = false;
      }
      if (under) track.cat.air = false;
      track.grounded = under ? track.grounded + 1 : 0;
      if (k == 0 && plan && f == plan->wait && under) {
        planned = {f, f + std::min(plan->hold + 1, model.maxStarts - 1)};
        flight.jumped = true;
      }
      if (track.cat.x < track.cat.placeX) track.cat.x += track.cat.runSpeed * model.frameSeconds;
      settled = settled && f > lastRenewal && !track.airborne && track.grounded >= settle;
    }
    if (!tracks.empty()) Charge(drift, tracks.front().cat, shift);
    shift += model.SpeedAt(from.frame + f) * model.frameSeconds;
    flight.end.frame = from.frame + f + 1;
    if (plan && f > plan->wait && !flight.jumped) break;  // the touch came while the lead was in the air
    if (plan && settled) break;
  }
  flight.end.shift = shift;
  flight.end.drift = std::move(drift);
  flight.end.earlier = {planned.first - (flight.end.frame - from.frame),
                        planned.last - (flight.end.frame - from.frame)};
  flight.margin = kEnough;
  for (const Track& track : tracks) {
    if (!track.alive) continue;
    ++flight.survivors;
    flight.margin = std::min(flight.margin, track.margin);
    flight.end.cats.push_back(track.cat);
  }
  return flight;
}

}  // namespace catpack
