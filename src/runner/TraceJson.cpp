/*
 * Appends JSON text to a caller's string, walking a value recursively and writing numbers itself
 * instead of leaving them to the library's dump. Both public Append overloads lead to one
 * template, AppendValue, which sends strings and numbers to the helpers that other writers can
 * also call directly.
 */
#include "runner/TraceJson.h"

#include <charconv>
#include <cmath>
#include <type_traits>

#include "platform/text/FloatChars.h"

namespace catpack {
namespace {

template <class T>
void AppendChars(std::string& out, T value) {
  char buffer[64];
  std::to_chars_result result;
  if constexpr (std::is_floating_point_v<T>)
    result = cp::FloatChars::To(buffer, buffer + sizeof buffer, value);
  else
    result = std::to_chars(buffer, buffer + sizeof buffer, value);
  // The conversion writes no terminating null, so the text ends at result.ptr.
  out.append(buffer, result.ptr);
}

}  // namespace

void TraceJson::AppendNumber(std::string& out, double value) {
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  if (value == 0) {
    out += '0';  // also for -0
    return;
  }
  const auto narrow = static_cast<float>(value);
  // A double that came from 0.1f holds about 0.10000000149; it survives the trip through float
  // unchanged, so it is written as the float. The double 0.1 does not, and takes the other branch.
  if (static_cast<double>(narrow) == value)
    AppendChars(out, narrow);
  else
    AppendChars(out, value);
}

void TraceJson::AppendNumber(std::string& out, float value) {
  AppendNumber(out, static_cast<double>(value));
}

void TraceJson::AppendString(std::string& out, std::string_view text) {
  // The arguments ask for compact text, leave non-ASCII characters as UTF-8, and put a replacement
  // character where the input is not valid UTF-8, which would otherwise throw.
  out += nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// A template because the two JSON types differ in member order: ordered_json keeps insertion
// order, json sorts by key.
template <class Json>
void TraceJson::AppendValue(std::string& out, const Json& value) {
  using Type = typename Json::value_t;
  switch (value.type()) {
    case Type::object: {
      out += '{';
      bool first = true;
      for (auto& [key, member] : value.items()) {
        if (!first) out += ',';
        first = false;
        AppendString(out, key);
        out += ':';
        AppendValue(out, member);
      }
      out += '}';
      return;
    }
    case Type::array: {
      out += '[';
      for (std::size_t i = 0; i < value.size(); ++i) {
        if (i) out += ',';
        AppendValue(out, value[i]);
      }
      out += ']';
      return;
    }
    case Type::string:
      AppendString(out, value.template get_ref<const std::string&>());
      return;
    case Type::number_float:
      AppendNumber(out, value.template get<double>());
      return;
    case Type::number_integer:
      AppendChars(out, value.template get<std::int64_t>());
      return;
    // Kept apart from signed integers, so values above the int64 range come out right.
    case Type::number_unsigned:
      AppendChars(out, value.template get<std::uint64_t>());
      return;
    case Type::boolean:
      out += value.template get<bool>() ? "true" : "false";
      return;
    // Null itself, and the types with no JSON text, such as binary.
    default:
      out += "null";
      return;
  }
}

void TraceJson::Append(std::string& out, const nlohmann::ordered_json& value) {
  AppendValue(out, value);
}

void TraceJson::Append(std::string& out, const nlohmann::json& value) {
  AppendValue(out, value);
}

std::string TraceJson::Text(const nlohmann::ordered_json& value) {
  std::string out;
  Append(out, value);
  return out;
}

}  // namespace catpack
