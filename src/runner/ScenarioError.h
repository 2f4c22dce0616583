#pragma once
#include <stdexcept>
#include <string>

namespace catpack {

// A scenario that cannot be run: the message names the file and the member ("steps[2].touch: ...").
class ScenarioError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace catpack
