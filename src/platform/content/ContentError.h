#pragma once
#include <stdexcept>
#include <string>

namespace cp {

// Bad content: the message names the file, the object path and the field, e.g.
// "assets/scenes/run.json: GameSettings/GameSettings.minSped: unknown field".
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace cp
