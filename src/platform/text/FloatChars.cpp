#include "platform/text/FloatChars.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace cp {
namespace {

// The end of the longest prefix in the general floating-point format: [-] then digits with an optional
// point (at least one digit), an optional exponent, or "inf", "infinity", "nan" in any case.
const char* GeneralEnd(const char* p, const char* last) {
  auto digitsFrom = [&](const char* q) {
    while (q != last && *q >= '0' && *q <= '9') ++q;
    return q;
  };
  auto word = [&](const char* q, const char* text) {
    const std::size_t length = std::strlen(text);
    if (std::size_t(last - q) < length) return false;
    for (std::size_t i = 0; i < length; ++i)
      if ((q[i] | 0x20) != text[i]) return false;
    return true;
  };
  const char* start = p;
  if (p != last && *p == '-') ++p;
  if (word(p, "infinity")) return p + 8;
  if (word(p, "inf") || word(p, "nan")) return p + 3;
  const char* whole = digitsFrom(p);
  const char* end = whole;
  bool anyDigit = whole != p;
  if (end != last && *end == '.') {
    const char* fraction = digitsFrom(end + 1);
    anyDigit = anyDigit || fraction != end + 1;
    end = fraction;
  }
  if (!anyDigit) return start;
  if (end != last && (*end == 'e' || *end == 'E')) {
    const char* q = end + 1;
    if (q != last && (*q == '+' || *q == '-')) ++q;
    const char* exponent = digitsFrom(q);
    if (exponent != q) end = exponent;
  }
  return end;
}

template <class T>
T ParseText(const char* text, char** end) {
  if constexpr (sizeof(T) == sizeof(float))
    return std::strtof(text, end);
  else
    return std::strtod(text, end);
}

template <class T>
std::from_chars_result PortableFromAs(const char* first, const char* last, T& value) {
  const char* end = GeneralEnd(first, last);
  if (end == first) return {first, std::errc::invalid_argument};
  const std::string text(first, end);  // strtod needs a terminated text
  errno = 0;
  const T parsed = ParseText<T>(text.c_str(), nullptr);
  // strtod also reports a subnormal result as out of range; the standard keeps it, and only a value that
  // overflowed or vanished to zero is out of range.
  if (errno == ERANGE && (parsed == 0 || std::isinf(parsed))) return {end, std::errc::result_out_of_range};
  value = parsed;
  return {end, std::errc()};
}

template <class T>
bool ReadsBack(const char* text, T value) {
  return ParseText<T>(text, nullptr) == value;
}

// The shortest scientific text of a finite, non-zero magnitude that reads back exactly: its digits and the
// decimal exponent of the first one.
template <class T>
void ShortestDigits(T magnitude, std::string& digits, int& exponent) {
  char text[48];
  for (int precision = 0; precision < 17; ++precision) {
    std::snprintf(text, sizeof text, "%.*e", precision, double(magnitude));
    if (ReadsBack(text, magnitude)) break;
  }
  const char* e = std::strchr(text, 'e');
  exponent = std::atoi(e + 1);
  digits.clear();
  for (const char* p = text; p != e; ++p)
    if (*p != '.') digits += *p;
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
}

std::string Scientific(const std::string& digits, int exponent) {
  std::string text(1, digits[0]);
  if (digits.size() > 1) text += '.' + digits.substr(1);
  char tail[16];
  std::snprintf(tail, sizeof tail, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
  return text + tail;
}

// Fixed notation with just the decimals the shortest digits need; the whole part is always exact (as printf's
// %f writes it), so 2^32 as a float is "4294967296", not "4294967300".
std::string Fixed(double magnitude, const std::string& digits, int exponent) {
  char text[400];
  const int decimals = std::max(0, int(digits.size()) - 1 - exponent);
  std::snprintf(text, sizeof text, "%.*f", decimals, magnitude);
  return text;
}

template <class T>
std::to_chars_result PortableToAs(char* first, char* last, T value) {
  std::string text;
  if (std::isnan(value)) {
    text = std::signbit(value) ? "-nan" : "nan";
  } else if (std::isinf(value)) {
    text = value < 0 ? "-inf" : "inf";
  } else if (value == 0) {
    text = std::signbit(value) ? "-0" : "0";
  } else {
    std::string digits;
    int exponent = 0;
    ShortestDigits(std::fabs(value), digits, exponent);
    const std::string fixed = Fixed(std::fabs(double(value)), digits, exponent),
                      scientific = Scientific(digits, exponent);
    text = (value < 0 ? "-" : "") + (fixed.size() <= scientific.size() ? fixed : scientific);
  }
  if (std::size_t(last - first) < text.size()) return {last, std::errc::value_too_large};
  std::memcpy(first, text.data(), text.size());
  return {first + text.size(), std::errc()};
}

}  // namespace

template <class T>
std::from_chars_result FloatChars::PortableFrom(const char* first, const char* last, T& value) {
  return PortableFromAs(first, last, value);
}

template <class T>
std::to_chars_result FloatChars::PortableTo(char* first, char* last, T value) {
  return PortableToAs(first, last, value);
}

// libstdc++ announces its floating-point conversions with __cpp_lib_to_chars; libc++ 13 has none.
template <class T>
std::from_chars_result FloatChars::From(const char* first, const char* last, T& value) {
#if defined(__cpp_lib_to_chars)
  return std::from_chars(first, last, value);
#else
  return PortableFromAs(first, last, value);
#endif
}

template <class T>
std::to_chars_result FloatChars::To(char* first, char* last, T value) {
#if defined(__cpp_lib_to_chars)
  return std::to_chars(first, last, value);
#else
  return PortableToAs(first, last, value);
#endif
}

template std::from_chars_result FloatChars::From(const char*, const char*, float&);
template std::from_chars_result FloatChars::From(const char*, const char*, double&);
template std::to_chars_result FloatChars::To(char*, char*, float);
template std::to_chars_result FloatChars::To(char*, char*, double);
template std::from_chars_result FloatChars::PortableFrom(const char*, const char*, float&);
template std::from_chars_result FloatChars::PortableFrom(const char*, const char*, double&);
template std::to_chars_result FloatChars::PortableTo(char*, char*, float);
template std::to_chars_result FloatChars::PortableTo(char*, char*, double);

}  // namespace cp
