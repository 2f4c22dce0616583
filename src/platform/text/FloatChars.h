#pragma once
#include <charconv>

namespace cp {

// std::from_chars and std::to_chars for floating-point numbers, with the standard's rules: from_chars reads
// the general format (no leading '+' or blanks, no hex without a format, out-of-range values leave the
// number unchanged and report result_out_of_range); to_chars writes the shortest text that reads back
// exactly, fixed or scientific whichever is shorter. A standard library without them (the browser build's
// libc++) gets the portable versions below, which are also compiled everywhere so they are tested against
// the standard ones.
// T is float or double.
struct FloatChars {
  template <class T>
  static std::from_chars_result From(const char* first, const char* last, T& value);
  template <class T>
  static std::to_chars_result To(char* first, char* last, T value);

  template <class T>
  static std::from_chars_result PortableFrom(const char* first, const char* last, T& value);
  template <class T>
  static std::to_chars_result PortableTo(char* first, char* last, T value);
};

}  // namespace cp
