#include "platform/physics/TriggerContacts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/core/Object.h"
#include "platform/physics/Collider.h"

namespace cp {
namespace {

bool Upright(const ColliderSlot& slot) {
  return slot.worldPose.q.s == 0 && slot.worldPose.q.c == 1;
}

// An unturned exact box's bounds, as Box2D derives them from its corners: each corner is the centre plus or
// minus the half extents exactly, when the rotation is exactly none.
b2AABB UprightBounds(b2Vec2 center, b2Vec2 half) {
  b2AABB bounds;
  bounds.lowerBound.Set(center.x - half.x, center.y - half.y);
  bounds.upperBound.Set(center.x + half.x, center.y + half.y);
  return bounds;
}

// Shapes whose overlap is deeper than this share of their distance from the origin overlap for Box2D's
// distance test too, whatever its rounding: that test is needed only near the edge.
constexpr float kSureDepth = 1e-4f;

// Whether the two shapes overlap so plainly that Box2D's own overlap test must agree: by more than a small
// margin, scaled to how far from the origin they lie, that leaves its rounding no say. False says nothing.
bool SurelyOverlapping(const Footprint& a, const Footprint& b) {
  if (!a.upright || !b.upright) return false;
  const b2AABB& boxA = a.bounds;
  const b2AABB& boxB = b.bounds;
  const float reach =
      std::max({std::abs(boxA.lowerBound.x), std::abs(boxA.upperBound.x), std::abs(boxA.lowerBound.y),
                std::abs(boxA.upperBound.y), std::abs(boxB.lowerBound.x), std::abs(boxB.upperBound.x),
                std::abs(boxB.lowerBound.y), std::abs(boxB.upperBound.y)});
  const float margin = kSureDepth * (1 + reach);
  if (!a.circle && !b.circle) {
    const b2Vec2 low = b2Max(boxA.lowerBound, boxB.lowerBound);
    const b2Vec2 high = b2Min(boxA.upperBound, boxB.upperBound);
    return high.x - low.x > margin && high.y - low.y > margin;
  }
  if (a.circle && b.circle) {
    const float reachBoth = a.radius + b.radius - margin;
    return reachBoth > 0 && b2DistanceSquared(a.center, b.center) < reachBoth * reachBoth;
  }
  const Footprint& circle = a.circle ? a : b;
  const b2AABB& box = a.circle ? boxB : boxA;
  const b2Vec2 center = circle.center;
  const b2Vec2 gap(std::max({box.lowerBound.x - center.x, 0.0f, center.x - box.upperBound.x}),
                   std::max({box.lowerBound.y - center.y, 0.0f, center.y - box.upperBound.y}));
  const float radius = circle.radius - margin;
  return radius > 0 && gap.LengthSquared() < radius * radius;
}

bool Touching(const ColliderSlot& a, const ColliderSlot& b) {
  return b2TestOverlap(a.aabb, b.aabb) && ShapesOverlap(FootprintOf(a), a.worldShape.Shape(), a.worldPose, b);
}

// Colliders of one object or of one body never report contacts with each other.
bool Related(const ColliderSlot& a, const ColliderSlot& b) {
  if (&a.collider->GetObject() == &b.collider->GetObject()) return true;
  return a.body && a.body == b.body;
}

// One object's components hear of the contact, while the object stays live.
void Deliver(Object& receiver, Collider& other, bool begin) {
  const std::size_t count = receiver.Components().size();
  for (std::size_t i = 0; i < count; ++i) {
    if (!receiver.ActiveInHierarchy() || receiver.Destroying()) return;
    Component& component = *receiver.Components()[i];
    if (!component.Enabled()) continue;
    if (begin)
      component.OnTriggerBegin(other);
    else
      component.OnTriggerEnd(other);
  }
}

// The receiving collider's object, and its body's object if that is another one.
void DeliverToSide(std::vector<ColliderSlot>& slots, int receiver, int other, bool begin) {
  Object& own = slots[receiver].collider->GetObject();
  Object* bodyOwner = slots[receiver].bodyOwner;
  Collider& otherCollider = *slots[other].collider;
  Deliver(own, otherCollider, begin);
  if (bodyOwner && bodyOwner != &own) Deliver(*bodyOwner, otherCollider, begin);
}

}  // namespace

Footprint FootprintOf(const ColliderSlot& slot) {
  const bool circle = slot.worldShape.kind == ColliderKind::Circle;
  return {slot.aabb, circle, circle || Upright(slot), slot.worldPose.p,
          circle ? slot.worldShape.circle.m_radius : 0};
}

Footprint FootprintOf(const b2Shape& shape, const b2Transform& pose, const b2AABB& bounds) {
  Footprint footprint{bounds};
  if (shape.GetType() == b2Shape::e_circle) {
    footprint.circle = footprint.upright = true;
    footprint.center = b2Mul(pose, static_cast<const b2CircleShape&>(shape).m_p);
    footprint.radius = shape.m_radius;
  }
  return footprint;
}

bool ShapesOverlap(const Footprint& footprint, const b2Shape& shape, const b2Transform& pose,
                   const ColliderSlot& other) {
  return SurelyOverlapping(footprint, FootprintOf(other)) ||
         b2TestOverlap(&shape, 0, &other.worldShape.Shape(), 0, pose, other.worldPose);
}

TriggerContacts::TriggerContacts() {
  for (auto* spans : {&all, &narrow, &wide}) spans->reserve(kBoxRoom);
  for (auto* pairs : {&previous, &current, &ended, &begun, &removed}) pairs->reserve(kPairRoom);
  order.reserve(kBoxRoom);
  inList.reserve(kBoxRoom);
}

void TriggerContacts::Step(std::vector<ColliderSlot>& slots, const LayerMatrix& layers) {
  UpdateList(slots);
  FindPairs(slots, layers);
  Diff();
  ReportEnds(slots);
  ReportBegins(slots);
  // A begin that was dropped never happened: forget the pair so that no end follows it.
  std::erase_if(previous, [](const Pair& pair) { return pair.dropped; });
}

void TriggerContacts::UpdateList(std::vector<ColliderSlot>& slots) {
  inList.assign(slots.size(), 0);
  for (int slot : order) inList[std::size_t(slot)] = 1;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    ColliderSlot& slot = slots[i];
    slot.listed = slot.collider && slot.live;
    if (!slot.listed) continue;
    const ColliderGeometry geometry = slot.geometryHolds ? slot.geometry : WorldGeometry(*slot.collider);
    slot.worldPose = PoseOf(geometry);
    const b2Shape& shape = MakeShape(Centred(geometry), slot.worldShape, true);
    if (geometry.kind == ColliderKind::Box && Upright(slot))
      slot.aabb = UprightBounds(slot.worldPose.p, geometry.half);
    else
      shape.ComputeAABB(&slot.aabb, slot.worldPose, 0);
    slot.isTrigger = slot.collider->isTrigger;
    slot.layer = slot.collider->GetObject().layer;
    if (!inList[i]) order.push_back(int(i));  // a newcomer, sorted in below
  }
  // The last step's order, less the colliders no longer live.
  all.clear();
  for (int slot : order) {
    const ColliderSlot& listed = slots[std::size_t(slot)];
    if (listed.listed)
      all.push_back({listed.aabb.lowerBound.x, listed.aabb.upperBound.x, slot, listed.isTrigger});
  }
  // Colliders keep their places in that order from step to step and a course scrolls as one, so an insertion
  // sort takes about one pass.
  for (std::size_t i = 1; i < all.size(); ++i)
    for (std::size_t j = i; j > 0 && all[j].left < all[j - 1].left; --j) std::swap(all[j], all[j - 1]);
  order.clear();
  narrow.clear();
  wide.clear();
  for (const Span& span : all) {
    order.push_back(span.slot);
    (span.right - span.left > kNarrow ? wide : narrow).push_back(span);
  }
}

// Each listed box meets those that start after it (by left edge) and before its right edge: a trigger all of
// them, anything else only the triggers.
void TriggerContacts::FindPairs(const std::vector<ColliderSlot>& slots, const LayerMatrix& layers) {
  current.clear();
  for (auto at = all.begin(); at != all.end(); ++at)
    for (auto later = at + 1; later != all.end() && later->left <= at->right; ++later)
      if (at->trigger || later->trigger) Consider(slots, layers, at->slot, later->slot);
  std::sort(current.begin(), current.end());
}

void TriggerContacts::Consider(const std::vector<ColliderSlot>& slots, const LayerMatrix& layers, int a,
                               int b) {
  const ColliderSlot& first = slots[a];
  const ColliderSlot& second = slots[b];
  if (!layers.Pairs(first.layer, second.layer) || Related(first, second) || !Touching(first, second)) return;
  const bool older = first.serial < second.serial;
  current.push_back(older ? Pair{first.serial, second.serial, a, b}
                          : Pair{second.serial, first.serial, b, a});
}

void TriggerContacts::Diff() {
  ended.clear();
  begun.clear();
  std::set_difference(previous.begin(), previous.end(), current.begin(), current.end(),
                      std::back_inserter(ended));
  std::set_difference(current.begin(), current.end(), previous.begin(), previous.end(),
                      std::back_inserter(begun));
  previous.swap(current);
}

void TriggerContacts::ReportEnds(std::vector<ColliderSlot>& slots) {
  for (const Pair& pair : ended) {
    if (ColliderLive(*slots[pair.low].collider)) DeliverToSide(slots, pair.low, pair.high, false);
    if (ColliderLive(*slots[pair.high].collider)) DeliverToSide(slots, pair.high, pair.low, false);
  }
}

void TriggerContacts::ReportBegins(std::vector<ColliderSlot>& slots) {
  for (const Pair& pair : begun) {
    // An earlier callback of this step may have switched either collider off or destroyed it.
    if (!ColliderLive(*slots[pair.low].collider) || !ColliderLive(*slots[pair.high].collider)) {
      auto kept = std::lower_bound(previous.begin(), previous.end(), pair);
      kept->dropped = true;
      continue;
    }
    DeliverToSide(slots, pair.low, pair.high, true);
    DeliverToSide(slots, pair.high, pair.low, true);
  }
}

void TriggerContacts::Remove(std::vector<ColliderSlot>& slots, int slot, bool notify) {
  if (slots[slot].listed) {
    slots[slot].listed = false;
    std::erase(order, slot);
    for (std::vector<Span>* spans : {&all, &narrow, &wide})
      std::erase_if(*spans, [&](const Span& span) { return span.slot == slot; });
  }
  // The buffer kept from the last removal (a removal from one of the callbacks below takes a new one).
  std::vector<Pair> gone;
  gone.swap(removed);
  gone.clear();
  std::erase_if(previous, [&](const Pair& pair) {
    const bool involved = pair.low == slot || pair.high == slot;
    if (involved) gone.push_back(pair);
    return involved;
  });
  for (const Pair& pair : gone) {
    const int survivor = pair.low == slot ? pair.high : pair.low;
    if (notify && ColliderLive(*slots[survivor].collider)) DeliverToSide(slots, survivor, slot, false);
  }
  removed.swap(gone);
}

void TriggerContacts::Overlapping(const std::vector<ColliderSlot>& slots, const b2Shape& shape,
                                  const b2Transform& pose, std::vector<int>& found) const {
  b2AABB box;
  shape.ComputeAABB(&box, pose, 0);
  found.clear();
  const Footprint footprint = FootprintOf(shape, pose, box);
  VisitBoxes(slots, box, [&](int slot) {
    const ColliderSlot& other = slots[slot];
    if (ShapesOverlap(footprint, shape, pose, other)) found.push_back(slot);
    return true;
  });
  std::sort(found.begin(), found.end(), [&](int a, int b) { return slots[a].serial < slots[b].serial; });
}

}  // namespace cp
