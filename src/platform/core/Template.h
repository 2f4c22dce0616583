#pragma once
#include <string>

namespace cp {

class Object;
class World;

// A ready-made object tree (a level part, a cat, a hazard) that can be instantiated any number of times.
class Template {
 public:
  virtual ~Template() = default;
  virtual const std::string& Name() const = 0;
  // Builds the tree, not yet adopted by the world: World::Instantiate adopts it and runs creation.
  virtual Object& Build(World& world) const = 0;
};

}  // namespace cp
