#include "platform/physics/TriggerContacts.h"

#include <algorithm>
#include <cstdint>

#include "platform/core/Object.h"
#include "platform/physics/Collider.h"

namespace cp {
namespace {

constexpr float kLookAheadSteps = 8;
constexpr float kMaxLookAhead = 2;

void* ProxyData(int slot) {
  return reinterpret_cast<void*>(static_cast<std::intptr_t>(slot));
}

int SlotOf(const b2DynamicTree& tree, int proxy) {
  return static_cast<int>(reinterpret_cast<std::intptr_t>(tree.GetUserData(proxy)));
}

// Adapts a lambda to b2DynamicTree::Query's callback shape.
template <class F>
struct TreeQuery {
  F visit;
  bool QueryCallback(int proxy) {
    visit(proxy);
    return true;
  }
};
template <class F>
void Query(const b2DynamicTree& tree, const b2AABB& box, F visit) {
  TreeQuery<F> query{visit};
  tree.Query(&query, box);
}

bool Touching(const ColliderSlot& a, const ColliderSlot& b) {
  return b2TestOverlap(a.aabb, b.aabb) &&
         b2TestOverlap(&a.worldShape.Shape(), 0, &b.worldShape.Shape(), 0, a.worldPose, b.worldPose);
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

void TriggerContacts::Step(std::vector<ColliderSlot>& slots, const LayerMatrix& layers) {
  UpdateProxies(slots);
  FindPairs(slots, layers);
  Diff();
  ReportEnds(slots);
  ReportBegins(slots);
  // A begin that was dropped never happened: forget the pair so that no end follows it.
  std::erase_if(previous, [](const Pair& pair) { return pair.dropped; });
}

void TriggerContacts::UpdateProxies(std::vector<ColliderSlot>& slots) {
  for (std::size_t i = 0; i < slots.size(); ++i) {
    ColliderSlot& slot = slots[i];
    if (!slot.collider) continue;
    if (!ColliderLive(*slot.collider)) {
      if (slot.proxy >= 0) {
        tree.DestroyProxy(slot.proxy);
        slot.proxy = -1;
      }
      continue;
    }
    const ColliderGeometry geometry = slot.geometryHolds ? slot.geometry : WorldGeometry(*slot.collider);
    // A shape entering the tree has no motion to look ahead by.
    const b2Vec2 moved = slot.proxy >= 0 ? geometry.center - slot.worldPose.p : b2Vec2(0, 0);
    slot.worldPose = PoseOf(geometry);
    MakeShape(Centred(geometry), slot.worldShape, true).ComputeAABB(&slot.aabb, slot.worldPose, 0);
    slot.isTrigger = slot.collider->isTrigger;
    slot.layer = slot.collider->GetObject().layer;
    Place(slot, int(i), moved);
  }
}

// The tree keeps a box with room ahead of a moving shape, so that a steady scroll reinserts it only every
// few steps.
void TriggerContacts::Place(ColliderSlot& slot, int index, b2Vec2 moved) {
  if (slot.proxy >= 0 && tree.GetFatAABB(slot.proxy).Contains(slot.aabb)) return;
  if (slot.proxy >= 0) tree.DestroyProxy(slot.proxy);
  b2AABB roomy = slot.aabb;
  // A jump (a part placed far away) must not leave a huge box behind.
  const b2Vec2 ahead(std::clamp(kLookAheadSteps * moved.x, -kMaxLookAhead, kMaxLookAhead),
                     std::clamp(kLookAheadSteps * moved.y, -kMaxLookAhead, kMaxLookAhead));
  (ahead.x < 0 ? roomy.lowerBound.x : roomy.upperBound.x) += ahead.x;
  (ahead.y < 0 ? roomy.lowerBound.y : roomy.upperBound.y) += ahead.y;
  slot.proxy = tree.CreateProxy(roomy, ProxyData(index));
}

void TriggerContacts::FindPairs(const std::vector<ColliderSlot>& slots, const LayerMatrix& layers) {
  current.clear();
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const ColliderSlot& trigger = slots[i];
    if (!trigger.collider || trigger.proxy < 0 || !trigger.isTrigger) continue;
    Query(tree, trigger.aabb, [&](int proxy) {
      const int j = SlotOf(tree, proxy);
      const ColliderSlot& other = slots[j];
      // Two triggers meet in both their queries: keep the one from the older.
      if (j == int(i) || (other.isTrigger && other.serial < trigger.serial)) return;
      if (!layers.Pairs(trigger.layer, other.layer) || Related(trigger, other) || !Touching(trigger, other))
        return;
      const bool older = trigger.serial < other.serial;
      current.push_back(older ? Pair{trigger.serial, other.serial, int(i), j}
                              : Pair{other.serial, trigger.serial, j, int(i)});
    });
  }
  std::sort(current.begin(), current.end());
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
  if (slots[slot].proxy >= 0) {
    tree.DestroyProxy(slots[slot].proxy);
    slots[slot].proxy = -1;
  }
  std::vector<Pair> gone;
  std::erase_if(previous, [&](const Pair& pair) {
    const bool involved = pair.low == slot || pair.high == slot;
    if (involved) gone.push_back(pair);
    return involved;
  });
  if (!notify) return;
  for (const Pair& pair : gone) {
    const int survivor = pair.low == slot ? pair.high : pair.low;
    if (ColliderLive(*slots[survivor].collider)) DeliverToSide(slots, survivor, slot, false);
  }
}

void TriggerContacts::Overlapping(const std::vector<ColliderSlot>& slots, const b2Shape& shape,
                                  const b2Transform& pose, std::vector<int>& found) const {
  b2AABB box;
  shape.ComputeAABB(&box, pose, 0);
  found.clear();
  Query(tree, box, [&](int proxy) {
    const int j = SlotOf(tree, proxy);
    const ColliderSlot& other = slots[j];
    if (b2TestOverlap(box, other.aabb) &&
        b2TestOverlap(&shape, 0, &other.worldShape.Shape(), 0, pose, other.worldPose))
      found.push_back(j);
  });
  std::sort(found.begin(), found.end(), [&](int a, int b) { return slots[a].serial < slots[b].serial; });
}

}  // namespace cp
