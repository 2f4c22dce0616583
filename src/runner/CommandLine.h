#pragma once
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace catpack {

// A command line the command refuses; the message is the reason, in one line.
class UsageError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// Walks a command's arguments (those after the command word) one by one. Each reader throws UsageError
// with a reason that names the flag and what it got.
class CommandLine {
 public:
  CommandLine(int argc, char** argv) : args(argv, argv + argc) {}

  // Moves to the next argument; false after the last.
  bool Next() { return ++at < args.size(); }
  const std::string& Arg() const { return args[at]; }
  bool IsFlag() const { return Arg().size() > 1 && Arg()[0] == '-'; }

  // The value after the current flag.
  const std::string& Value();
  long Whole(long min, long max);
  std::string_view OneOf(std::initializer_list<std::string_view> choices);
  [[noreturn]] void Unknown() const;

 private:
  std::vector<std::string> args;
  std::size_t at = std::size_t(-1);
};

}  // namespace catpack
