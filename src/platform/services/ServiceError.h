#pragma once
#include <stdexcept>
#include <string>

namespace cp {

// A service could not be set up: a config file or field is wrong, or a database cannot be opened. The message
// names the file and, for config files, the field. `code` is SQLite's result code for database failures, 0
// for the others.
class ServiceError : public std::runtime_error {
 public:
  explicit ServiceError(const std::string& message, int code = 0) : std::runtime_error(message), code(code) {}

  int code;
};

}  // namespace cp
