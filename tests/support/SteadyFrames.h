#pragma once
// Counts what the steady frames of a world take from the heap: the frames that build or destroy no object
// (a part placed or removed, a decoration spawned, a scene loaded). Give it the counter of CountingNew.h.
#include <atomic>
#include <cstddef>

#include "platform/core/World.h"

namespace counting {

class SteadyFrames {
 public:
  // The first `warmUp` frames are not counted: pools and buffers grow to what the play needs.
  explicit SteadyFrames(const std::atomic<long>& allocations, long warmUp = 0)
      : allocations(allocations), warmUp(warmUp) {}

  void Before(const cp::World& world) {
    const auto& objects = world.Objects();
    count = objects.size();
    newest = objects.empty() ? nullptr : objects.back().get();
    start = allocations.load();
  }
  void After(const cp::World& world) {
    const long taken = allocations.load() - start;
    const auto& objects = world.Objects();
    if (seen++ < warmUp) return;
    if (objects.size() != count || (objects.empty() ? nullptr : objects.back().get()) != newest) return;
    ++frames;
    allocated += taken;
    if (taken > 0) ++allocating;
  }

  // Allocations a steady frame, on average.
  double PerFrame() const { return frames ? double(allocated) / double(frames) : 0; }

  long frames = 0;      // steady frames seen
  long allocated = 0;   // allocations in them
  long allocating = 0;  // steady frames that allocated

 private:
  const std::atomic<long>& allocations;
  std::size_t count = 0;
  const cp::Object* newest = nullptr;
  long start = 0;
  long warmUp, seen = 0;
};

}  // namespace counting
