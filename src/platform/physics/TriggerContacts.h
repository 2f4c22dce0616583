#pragma once
// Internal to the physics module: trigger contacts found by overlap after each step.
#include <box2d/box2d.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/physics/LayerMatrix.h"
#include "platform/physics/PhysicsRecords.h"

namespace cp {

// What the quick overlap test reads of a shape in world space: its bounds, and its centre and radius if it is
// a circle. A box counts only when it is upright (turned by exactly nothing): then its bounds are its shape.
struct Footprint {
  b2AABB bounds;
  bool circle = false;
  bool upright = false;
  b2Vec2 center{0, 0};
  float radius = 0;
};
Footprint FootprintOf(const ColliderSlot& slot);
// A query's shape at `pose`, whose bounds are `bounds`; only a circle is looked at closer.
Footprint FootprintOf(const b2Shape& shape, const b2Transform& pose, const b2AABB& bounds);
// Whether `shape` at `pose` (whose footprint is `footprint`) overlaps the listed shape `other`, as Box2D's
// own overlap test says; shapes that overlap plainly are told from their footprints without it.
bool ShapesOverlap(const Footprint& footprint, const b2Shape& shape, const b2Transform& pose,
                   const ColliderSlot& other);

// The live colliders' boxes are kept in a list ordered by their left edge. A run's course lies along x, so
// a sweep along that list meets each overlapping pair once, and a query looks at the few boxes near its x.
// Scrolling keeps the order nearly the same from step to step, which makes resorting cheap.
class TriggerContacts {
 public:
  TriggerContacts();

  // Brings the list up to date with the live colliders, finds the touching pairs that involve a trigger and
  // reports the ends, then the begins, since the previous step.
  void Step(std::vector<ColliderSlot>& slots, const LayerMatrix& layers);
  // A collider leaves. With `notify`, the live side of each of its contacts is told that it ended.
  void Remove(std::vector<ColliderSlot>& slots, int slot, bool notify);
  // Replaces `found` with the slots of the listed colliders whose shape overlaps `shape` at `pose`, in
  // creation order. The caller's buffer keeps its capacity, so a query per frame takes no new memory.
  void Overlapping(const std::vector<ColliderSlot>& slots, const b2Shape& shape, const b2Transform& pose,
                   std::vector<int>& found) const;
  // Whether a listed collider that `accept` takes overlaps `shape` at `pose`; the cheap tests come before
  // the shape test, and the search stops at the first.
  template <class Accept>
  bool AnyOverlapping(const std::vector<ColliderSlot>& slots, const b2Shape& shape, const b2Transform& pose,
                      Accept accept) const;

 private:
  struct Pair {
    std::uint64_t lowSerial, highSerial;
    int low, high;  // slots
    bool dropped = false;
    bool operator<(const Pair& other) const {
      return lowSerial != other.lowSerial ? lowSerial < other.lowSerial : highSerial < other.highSerial;
    }
  };
  // A listed box's extent along x, copied here so the sweep reads one compact array.
  struct Span {
    float left, right;
    int slot;
    bool trigger;
  };

  void UpdateList(std::vector<ColliderSlot>& slots);
  void FindPairs(const std::vector<ColliderSlot>& slots, const LayerMatrix& layers);
  void Consider(const std::vector<ColliderSlot>& slots, const LayerMatrix& layers, int a, int b);
  void Diff();
  void ReportEnds(std::vector<ColliderSlot>& slots);
  void ReportBegins(std::vector<ColliderSlot>& slots);
  // Calls `visit(slot)` for each listed collider whose box overlaps `box`, until it returns false.
  template <class Visit>
  void VisitBoxes(const std::vector<ColliderSlot>& slots, const b2AABB& box, Visit visit) const;

  // Boxes wider than this are few (long ground); they are kept apart so that a query need only look this
  // far to the left of its own box among the rest.
  static constexpr float kNarrow = 4;
  // Room reserved for the boxes and the pairs of a busy run scene, so that a step in play takes no heap
  // memory when more of them come together than ever before.
  static constexpr std::size_t kBoxRoom = 256;
  static constexpr std::size_t kPairRoom = 512;

  std::vector<int> order;               // the listed slots by left edge, as of the last step
  std::vector<char> inList;             // per slot, while the list is brought up to date
  std::vector<Span> all, narrow, wide;  // by left edge
  std::vector<Pair> previous, current, ended, begun, removed;
};

template <class Visit>
void TriggerContacts::VisitBoxes(const std::vector<ColliderSlot>& slots, const b2AABB& box,
                                 Visit visit) const {
  auto overlaps = [&](const Span& span) {
    return span.right >= box.lowerBound.x && b2TestOverlap(box, slots[span.slot].aabb);
  };
  // The wide boxes are ordered by left edge too: none after one that starts past the query's right edge can
  // reach it.
  for (const Span& span : wide) {
    if (span.left > box.upperBound.x) break;
    if (overlaps(span) && !visit(span.slot)) return;
  }
  // The first narrow box that may reach the query's left edge, and on to the last that starts before its
  // right edge.
  auto from = std::lower_bound(narrow.begin(), narrow.end(), box.lowerBound.x - kNarrow,
                               [](const Span& span, float x) { return span.left < x; });
  for (auto at = from; at != narrow.end() && at->left <= box.upperBound.x; ++at)
    if (overlaps(*at) && !visit(at->slot)) return;
}

template <class Accept>
bool TriggerContacts::AnyOverlapping(const std::vector<ColliderSlot>& slots, const b2Shape& shape,
                                     const b2Transform& pose, Accept accept) const {
  b2AABB box;
  shape.ComputeAABB(&box, pose, 0);
  const Footprint footprint = FootprintOf(shape, pose, box);
  bool found = false;
  VisitBoxes(slots, box, [&](int slot) {
    const ColliderSlot& other = slots[slot];
    found = accept(*other.collider) && ShapesOverlap(footprint, shape, pose, other);
    return !found;
  });
  return found;
}

}  // namespace cp
