#pragma once
#include <functional>
#include <vector>

#include "platform/content/ComponentRegistry.h"
#include "runner/ContentNames.h"

namespace catpack {

// The static fields the components declare (session counters, flags, single-instance slots) hold the state of
// one app session for the life of the process. Runs that each stand for a fresh app start in one process
// (tests, autoplay batches) take a snapshot before the first run and restore it before each later one.
class SessionStatics {
 public:
  // Registers every component, then keeps the value of each static field of the types the content names.
  explicit SessionStatics(const ContentNames& names,
                          const cp::ComponentRegistry& registry = cp::ComponentRegistry::Instance());

  void Restore() const;

 private:
  using Restorer = std::function<void()>;
  static Restorer Keep(const cp::FieldInfo& field);

  std::vector<Restorer> restorers;
};

}  // namespace catpack
