/*
 * Reads the members of one JSON object and checks type and range on the way. An absent member
 * gives the caller's fallback unchecked, while a present one that does not fit throws
 * ScenarioError; a JSON null counts as present. Every failure ends in the static Fail, which joins
 * source, path and problem into the message.
 */
#include "runner/JsonMembers.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace catpack {

// The object is kept by reference and must outlive this reader.
JsonMembers::JsonMembers(const nlohmann::json& object, std::string source, std::string path)
    : object(object), source(std::move(source)), path(std::move(path)) {
  // Later calls rely on this check, as `at` and AllowOnly need an object. The parameters were
  // moved from above, so the message reads the members through `this`.
  if (!object.is_object())
    Fail(this->source, this->path.empty() ? "scenario" : this->path, "must be an object");
}

void JsonMembers::Fail(const std::string& source, const std::string& path, std::string_view problem) {
  // A member's name is the scenario's own text: only its start goes into the message.
  throw ScenarioError(source + ": " + cp::Log::Excerpt(path, 120) + ": " + std::string(problem));
}

void JsonMembers::Fail(std::string_view name, std::string_view problem) const {
  Fail(source, PathOf(name), problem);
}

void JsonMembers::AllowOnly(std::initializer_list<std::string_view> known) const {
  for (auto& [key, value] : object.items())
    if (std::find(known.begin(), known.end(), key) == known.end()) Fail(key, "unknown member");
}

void JsonMembers::Require(std::string_view name) const {
  if (!Has(name)) Fail(name, "missing member");
}

long JsonMembers::Int(std::string_view name, long fallback, long min, long max) const {
  if (!Has(name)) return fallback;
  const auto& value = Get(name);
  // A number written as 5.0 is a float to the parser and is refused here.
  if (!value.is_number_integer()) Fail(name, "must be an integer");
  // Read at full width and compared before it is narrowed, since long has only 32 bits on some
  // platforms.
  const auto number = value.get<long long>();
  if (number < min || number > max)
    Fail(name, "must be from " + std::to_string(min) + " to " + std::to_string(max));
  return long(number);
}

double JsonMembers::Number(std::string_view name, double fallback, double min) const {
  if (!Has(name)) return fallback;
  const auto& value = Get(name);
  if (!value.is_number()) Fail(name, "must be a number");
  const auto number = value.get<double>();
  // Written as a negation so that NaN, which fails every comparison, is refused too. The upper
  // limit of 1e9 applies whatever the caller's minimum.
  if (!(number >= min) || number > 1e9) Fail(name, "must be a number from " + nlohmann::json(min).dump());
  return number;
}

bool JsonMembers::Bool(std::string_view name, bool fallback) const {
  if (!Has(name)) return fallback;
  const auto& value = Get(name);
  if (!value.is_boolean()) Fail(name, "must be true or false");
  return value.get<bool>();
}

std::string JsonMembers::Text(std::string_view name, std::string fallback) const {
  if (!Has(name)) return fallback;
  const auto& value = Get(name);
  if (!value.is_string()) Fail(name, "must be a text");
  return value.get<std::string>();
}

}  // namespace catpack
