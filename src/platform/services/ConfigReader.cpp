/*
 * Reads typed members from a JSON object and turns every mismatch into a ServiceError that says
 * where it is. Find tells an absent member, which gives the fallback, from a present one, whose
 * type is then checked. Object makes a reader for a nested object and extends the path, so that
 * Fail can name the member in full.
 */
#include "platform/services/ConfigReader.h"

#include <sstream>

#include "platform/json/JsonText.h"
#include "platform/services/ServiceError.h"

namespace cp {
namespace {

const nlohmann::json& EmptyObject() {
  // Static because a reader keeps only a reference to its object, and readers for absent members
  // refer to this one.
  static const nlohmann::json empty = nlohmann::json::object();
  return empty;
}

}  // namespace

// The JSON object is not copied, so it must outlive this reader and the nested readers made from
// it.
ConfigReader::ConfigReader(const nlohmann::json& object, std::string source, std::string path)
    : object(object), source(std::move(source)), path(std::move(path)) {}

nlohmann::json ConfigReader::ParseObject(std::string_view text, const std::string& source) {
  std::string error;
  auto parsed = JsonText::Parse(text, error);
  if (!parsed) throw ServiceError(source + ": " + error);
  if (!parsed->is_object()) throw ServiceError(source + ": must hold a JSON object");
  return std::move(*parsed);
}

const nlohmann::json* ConfigReader::Find(std::string_view member) const {
  const auto found = object.find(member);
  return found == object.end() ? nullptr : &*found;
}

double ConfigReader::Number(std::string_view member, double fallback) const {
  const auto* value = Find(member);
  if (!value) return fallback;
  if (!value->is_number()) Fail(member, "expected a number");
  return value->get<double>();
}

std::optional<double> ConfigReader::OptionalNumber(std::string_view member,
                                                   std::optional<double> fallback) const {
  const auto* value = Find(member);
  if (!value) return fallback;
  // An explicit null switches the value off even when there is a fallback, while an absent member
  // takes the fallback.
  if (value->is_null()) return std::nullopt;
  // The member is known to be present here, so the 0 is never used; Number is called for its type
  // check.
  return Number(member, 0);
}

double ConfigReader::Range(std::string_view member, double fallback, double low, double high) const {
  const double value = Number(member, fallback);
  // Written as a negated test so that NaN is refused as well. The fallback is checked too, so it
  // must itself lie in the range.
  if (!(value >= low && value <= high)) {
    std::ostringstream problem;
    problem << "expected a number from " << low << " to " << high;
    Fail(member, problem.str());
  }
  return value;
}

bool ConfigReader::Bool(std::string_view member, bool fallback) const {
  const auto* value = Find(member);
  if (!value) return fallback;
  if (!value->is_boolean()) Fail(member, "expected true or false");
  return value->get<bool>();
}

std::string ConfigReader::Text(std::string_view member, std::string fallback) const {
  const auto* value = Find(member);
  if (!value) return fallback;
  if (!value->is_string()) Fail(member, "expected a text");
  return value->get<std::string>();
}

ConfigReader ConfigReader::Object(std::string_view member) const {
  const auto* value = Find(member);
  // The trailing dot lets Fail append the member directly: "testAds." and then "banner." lead to
  // "testAds.banner.fill".
  const std::string nested = path + std::string(member) + ".";
  if (!value) return ConfigReader(EmptyObject(), source, nested);
  if (!value->is_object()) Fail(member, "expected an object");
  return ConfigReader(*value, source, nested);
}

void ConfigReader::Fail(std::string_view member, std::string_view problem) const {
  throw ServiceError(source + ": " + path + std::string(member) + ": " + std::string(problem));
}

}  // namespace cp
