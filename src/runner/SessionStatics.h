#pragma once
#include <functional>
#include <vector>

#include "platform/content/ComponentRegistry.h"

namespace catpack {

// The static fields the components declare (session counters, flags, records, single-instance slots) hold
// the state of one app session for the life of the process. Runs that each stand for a fresh app start in
// one process (tests, autoplay batches) take a snapshot before the first run and restore it before each
// later one. Every static is declared once, in its component's Describe (Fields::Static or
// Fields::SessionState); this keeps them all.
class SessionStatics {
 public:
  // Registers every component, then keeps the value of each static every registered type declares.
  explicit SessionStatics(const cp::ComponentRegistry& registry = cp::ComponentRegistry::Instance());

  void Restore() const;

 private:
  std::vector<std::function<void()>> restorers;
};

}  // namespace catpack
