/*
 * Reads typed values off an argument list through one shared cursor. Value steps the cursor from
 * the flag onto the word after it; Whole and OneOf go through Value and then check the text they
 * get. The cursor starts before the first argument, so Next must have returned true before any
 * reader is called.
 */
#include "runner/CommandLine.h"

#include <cerrno>
#include <cstdlib>

namespace catpack {

const std::string& CommandLine::Value() {
  const std::string& flag = Arg();
  if (at + 1 >= args.size() || args[at + 1].empty()) throw UsageError(flag + ": a value must follow");
  return args[++at];
}

long CommandLine::Whole(long min, long max) {
  // Taken before Value moves the cursor, so the message names the flag and not its value.
  const std::string flag = Arg();
  const std::string& text = Value();
  char* end = nullptr;
  // strtol reports overflow through errno and leaves it alone on success, so an old ERANGE would
  // look like a new one.
  errno = 0;
  const long value = std::strtol(text.c_str(), &end, 10);
  // A character left over means the text was not all number: "12x" stops at the x, "abc" at its
  // start.
  if (*end || errno == ERANGE || value < min || value > max)
    throw UsageError(flag + ": expected a whole number from " + std::to_string(min) + " to " +
                     std::to_string(max) + ", got \"" + text + "\"");
  return value;
}

std::string_view CommandLine::OneOf(std::initializer_list<std::string_view> choices) {
  const std::string flag = Arg();
  const std::string& text = Value();
  std::string listed;
  for (std::string_view choice : choices) {
    if (choice == text) return choice;
    listed.append(listed.empty() ? "" : " or ").append(choice);
  }
  throw UsageError(flag + ": expected " + listed + ", got \"" + text + "\"");
}

void CommandLine::Unknown() const {
  throw UsageError(IsFlag() ? "unknown option \"" + Arg() + "\"" : "unexpected argument \"" + Arg() + "\"");
}

}  // namespace catpack
