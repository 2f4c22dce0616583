/*
 * Compares the portable number conversions with the standard ones, for float and double. Two
 * helpers run either version through the same code and return what it produced, and the tests
 * require equal results over lists of awkward inputs. No expected outputs are written down, so the
 * comparison only means something where From and To use the standard library.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "platform/text/FloatChars.h"

namespace cp {
namespace {

// The outcome of one read: its error, the number of characters consumed and the value. Widening a
// float to double is exact, so one type serves both without hiding a difference.
struct Read {
  std::errc error;
  std::size_t used;
  double value;
  bool operator==(const Read&) const = default;
};

template <class T>
Read ReadWith(bool portable, const std::string& text) {
  // Both versions start from the same -7, so a failed read that wrongly stores something shows up
  // as a differing value.
  T value = T(-7);  // left as is where nothing is read
  const char* first = text.data();
  const auto result = portable ? FloatChars::PortableFrom(first, first + text.size(), value)
                               : FloatChars::From(first, first + text.size(), value);
  // The end pointer becomes an offset: "12.75x" gives 5, as reading stops at the x.
  return {result.ec, std::size_t(result.ptr - first), double(value)};
}

template <class T>
std::string WriteWith(bool portable, T value) {
  char buffer[64];
  const auto result = portable ? FloatChars::PortableTo(buffer, buffer + sizeof buffer, value)
                               : FloatChars::To(buffer, buffer + sizeof buffer, value);
  // The conversion writes no terminating NUL, so the returned end pointer sets the length.
  return std::string(buffer, result.ptr);
}

// The standard library's conversions are the reference on this build: the portable ones must agree.
TEST(FloatChars, PortableReadingAgreesWithTheStandardOne) {
  // Many texts are valid only in part: "1e+" reads as 1 with one character used, and "0x10" as 0.
  // A leading plus or space is refused. "1e50" overflows a float but not a double, so each text is
  // read as both. "9e-46" is below the smallest float, about 1.4e-45, yet nearer to it than to
  // zero.
  const std::vector<std::string> texts = {"0",         "1",
                                          "-1",        "1.5",
                                          ".5",        "5.",
                                          "-.5",       "12.75x",
                                          "1e3",       "1E-3",
                                          "1e",        "1e+",
                                          "1e+2x",     "0x10",
                                          "+1",        " 1",
                                          "",          "-",
                                          ".",         "inf",
                                          "-Inf",      "nan",
                                          "1e50",      "1e-50",
                                          "1e400",     "3.4028235e38",
                                          "0.1",       "123456789.123",
                                          "1.0000001", "9e-46",
                                          "--1"};
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    const Read portable = ReadWith<float>(true, text), standard = ReadWith<float>(false, text);
    EXPECT_EQ(portable.error, standard.error);
    EXPECT_EQ(portable.used, standard.used);
    // NaN is unequal even to itself, so comparing values would fail where both versions agree;
    // error and length are still compared.
    if (!std::isnan(standard.value)) {
      EXPECT_EQ(portable.value, standard.value);
    }
    const Read portableDouble = ReadWith<double>(true, text), standardDouble = ReadWith<double>(false, text);
    EXPECT_EQ(portableDouble.error, standardDouble.error);
    EXPECT_EQ(portableDouble.used, standardDouble.used);
    if (!std::isnan(standardDouble.value)) {
      EXPECT_EQ(portableDouble.value, standardDouble.value);
    }
  }
}

TEST(FloatChars, PortableWritingAgreesWithTheStandardOne) {
  // Many values sit where the shortest form changes between plain and exponent notation. 0.001 and
  // 1e-03 are equally long, and the plain form wins the tie; 0.0001 is longer than 1e-04, so the
  // exponent form is used.
  const std::vector<double> values = {0.0,
                                      -0.0,
                                      1.0,
                                      -2.5,
                                      0.1,
                                      1.0 / 3,
                                      100,
                                      1e15,
                                      1e16,
                                      1e17,
                                      1e21,
                                      1e22,
                                      123456.0,
                                      0.001,
                                      0.0001,
                                      1e-5,
                                      2e-7,
                                      4294967296.0,
                                      1e10,
                                      123456789012.0,
                                      3e38,
                                      5e-324,
                                      1.7976931348623157e308,
                                      12.75,
                                      -1234.5678,
                                      0.3,
                                      std::numeric_limits<double>::infinity()};
  for (double value : values) {
    SCOPED_TRACE(value);
    // Comparing text also tells -0 from 0, which are equal as numbers.
    EXPECT_EQ(WriteWith(true, value), WriteWith(false, value));
    // The narrowed value needs its own check, since the shortest digits depend on the type: 0.1f
    // is written as 0.1, but the same value held as a double needs many more digits.
    const float narrow = float(value);
    EXPECT_EQ(WriteWith(true, narrow), WriteWith(false, narrow));
  }
  // Growing by a factor of 1.37 gives about 66 floats across nine powers of ten, most of them with
  // no short decimal form.
  for (float value = 0.001f; value < 1e6f; value *= 1.37f)
    EXPECT_EQ(WriteWith(true, value), WriteWith(false, value));
}

}  // namespace
}  // namespace cp
