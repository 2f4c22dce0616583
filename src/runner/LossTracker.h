#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/World.h"

namespace catpack {

// Follows the pack frame by frame and tells why each cat left it: the hazard that killed it ("Bomb",
// "Drone", "Scooter"), "fell" (below the course), "left behind" (off the left edge), or "lost" otherwise,
// and the level part where it was seen last.
class LossTracker {
 public:
  // Call after every frame of a run.
  void Update(const cp::World& world);

  const std::vector<std::string>& Causes() const { return causes; }
  // The level part of each loss, in the order of Causes() ("" where the cat was in none).
  const std::vector<std::string>& Parts() const { return parts; }
  std::size_t PackSize() const { return cats.size(); }
  std::size_t PeakPack() const { return peak; }
  bool EverHadCats() const { return peak > 0; }

 private:
  struct Cat {
    cp::Object* object = nullptr;
    cp::Ref<cp::Object> handle;
    cp::Vec3 position;
    cp::Vec3 step;  // how far it moved in the last frame
    bool dead = false;
    std::string killer;
  };
  void Observe(const cp::World& world, Cat& cat) const;
  static std::string CauseOf(const Cat& cat);

  std::vector<Cat> cats;
  std::vector<std::string> causes;
  std::vector<std::string> parts;
  std::size_t peak = 0;
};

}  // namespace catpack
