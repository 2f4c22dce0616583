#pragma once
// Internal to the physics module: trigger contacts found by overlap after each step.
#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

#include "platform/physics/LayerMatrix.h"
#include "platform/physics/PhysicsRecords.h"

namespace cp {

class TriggerContacts {
 public:
  // Brings the tree up to date with the live colliders, finds the touching pairs that involve a trigger and
  // reports the ends, then the begins, since the previous step.
  void Step(std::vector<ColliderSlot>& slots, const LayerMatrix& layers);
  // A collider leaves. With `notify`, the live side of each of its contacts is told that it ended.
  void Remove(std::vector<ColliderSlot>& slots, int slot, bool notify);
  // Replaces `found` with the slots of the colliders in the tree whose shape overlaps `shape` at `pose`, in
  // creation order. The caller's buffer keeps its capacity, so a query per frame takes no new memory.
  void Overlapping(const std::vector<ColliderSlot>& slots, const b2Shape& shape, const b2Transform& pose,
                   std::vector<int>& found) const;

 private:
  struct Pair {
    std::uint64_t lowSerial, highSerial;
    int low, high;  // slots
    bool dropped = false;
    bool operator<(const Pair& other) const {
      return lowSerial != other.lowSerial ? lowSerial < other.lowSerial : highSerial < other.highSerial;
    }
  };

  void UpdateProxies(std::vector<ColliderSlot>& slots);
  void Place(ColliderSlot& slot, int index, b2Vec2 moved);
  void FindPairs(const std::vector<ColliderSlot>& slots, const LayerMatrix& layers);
  void Diff();
  void ReportEnds(std::vector<ColliderSlot>& slots);
  void ReportBegins(std::vector<ColliderSlot>& slots);

  b2DynamicTree tree;
  std::vector<Pair> previous, current, ended, begun;
};

}  // namespace cp
