#pragma once
#include <cmath>
#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cp {

template <class Record>
class JsonFields;

// A record type readable from JSON declares its members once:
//   static void Describe(cp::JsonFields<Config>& fields) { fields.Add("time_interval", &Config::interval); }
template <class T>
concept JsonRecord = requires(JsonFields<T>& fields) {
  T::Describe(fields);
};

namespace json_detail {

// Each reader returns nothing on success and the reason on failure; `path` names the member.
using Failure = std::optional<std::string>;
// What a read stepped over: one line per member left at its value or element skipped, naming it.
using Problems = std::vector<std::string>;

inline Failure Mismatch(const std::string& path, const char* expected, const nlohmann::json& value) {
  return "member \"" + path + "\": expected " + expected + ", found " + value.type_name();
}

inline Failure OutOfRange(const std::string& path, const nlohmann::json& value, const char* range) {
  return "member \"" + path + "\": " + value.dump() + " is out of the " + range + " range";
}

inline Failure ReadValue(const nlohmann::json& value, int32_t& out, const std::string& path, Problems&) {
  if (value.is_number_unsigned()) {
    if (value.get<uint64_t>() > uint64_t(std::numeric_limits<int32_t>::max())) {
      return OutOfRange(path, value, "32-bit integer");
    }
  } else if (value.is_number_integer()) {
    const int64_t number = value.get<int64_t>();
    if (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max()) {
      return OutOfRange(path, value, "32-bit integer");
    }
  } else {
    return Mismatch(path, "an integer", value);
  }
  out = value.get<int32_t>();
  return std::nullopt;
}

inline Failure ReadValue(const nlohmann::json& value, float& out, const std::string& path, Problems&) {
  if (!value.is_number()) return Mismatch(path, "a number", value);
  const double number = value.get<double>();
  if (std::abs(number) > std::numeric_limits<float>::max()) {
    return OutOfRange(path, value, "float");
  }
  out = static_cast<float>(number);
  return std::nullopt;
}

inline Failure ReadValue(const nlohmann::json& value, bool& out, const std::string& path, Problems&) {
  if (!value.is_boolean()) return Mismatch(path, "true or false", value);
  out = value.get<bool>();
  return std::nullopt;
}

inline Failure ReadValue(const nlohmann::json& value, std::string& out, const std::string& path, Problems&) {
  if (!value.is_string()) return Mismatch(path, "text", value);
  out = value.get<std::string>();
  return std::nullopt;
}

template <JsonRecord Record>
Failure ReadValue(const nlohmann::json& value, Record& out, const std::string& path, Problems& problems);

// Arrays replace the member's whole value; each element starts from its type's construction value. An
// element is read whole or skipped: one with any problem is left out (and named), the others stand.
template <class Element>
Failure ReadValue(const nlohmann::json& value, std::vector<Element>& out, const std::string& path,
                  Problems& problems) {
  if (!value.is_array()) return Mismatch(path, "an array", value);
  std::vector<Element> elements;
  elements.reserve(value.size());
  for (size_t i = 0; i < value.size(); ++i) {
    Element element{};
    Problems inside;
    Failure failure = ReadValue(value[i], element, path + "[" + std::to_string(i) + "]", inside);
    if (!failure && inside.empty()) {
      elements.push_back(std::move(element));
      continue;
    }
    problems.push_back((failure ? *failure : inside.front()) + "; element skipped");
  }
  out = std::move(elements);
  return std::nullopt;
}

}  // namespace json_detail

// The members of one record type: names matched exactly, each bound to a data member. Members absent
// from the text keep the record's current values; members the record does not declare are ignored. A
// member that cannot be read (wrong type, null, out of range) also keeps its value and is named in
// `problems`; the rest of the record stands.
template <class Record>
class JsonFields {
 public:
  template <class Member>
  JsonFields& Add(std::string name, Member Record::*member) {
    entries.push_back({std::move(name), [member](const nlohmann::json& value, Record& record,
                                                 const std::string& path, json_detail::Problems& problems) {
                         return json_detail::ReadValue(value, record.*member, path, problems);
                       }});
    return *this;
  }

  // Reads the declared members of `object` into `record`; `prefix` is the path of the record itself. Fails
  // only when `object` is not an object.
  json_detail::Failure ReadMembers(const nlohmann::json& object, Record& record, const std::string& prefix,
                                   json_detail::Problems& problems) const {
    if (!object.is_object()) {
      return prefix.empty() ? "the JSON text is not an object"
                            : json_detail::Mismatch(prefix, "an object", object);
    }
    for (const Entry& entry : entries) {
      const auto found = object.find(entry.name);
      if (found == object.end()) continue;
      const std::string path = prefix.empty() ? entry.name : prefix + "." + entry.name;
      if (auto failure = entry.read(*found, record, path, problems)) problems.push_back(std::move(*failure));
    }
    return std::nullopt;
  }

 private:
  struct Entry {
    std::string name;
    std::function<json_detail::Failure(const nlohmann::json&, Record&, const std::string&,
                                       json_detail::Problems&)>
        read;
  };
  std::vector<Entry> entries;
};

namespace json_detail {

template <JsonRecord Record>
Failure ReadValue(const nlohmann::json& value, Record& out, const std::string& path, Problems& problems) {
  JsonFields<Record> fields;
  Record::Describe(fields);
  return fields.ReadMembers(value, out, path, problems);
}

}  // namespace json_detail
}  // namespace cp
