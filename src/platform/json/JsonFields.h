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

inline Failure Mismatch(const std::string& path, const char* expected, const nlohmann::json& value) {
  return "member \"" + path + "\": expected " + expected + ", found " + value.type_name();
}

inline Failure ReadValue(const nlohmann::json& value, int32_t& out, const std::string& path) {
  if (value.is_number_unsigned()) {
    if (value.get<uint64_t>() > uint64_t(std::numeric_limits<int32_t>::max())) {
      return "member \"" + path + "\": " + value.dump() + " is out of the 32-bit integer range";
    }
  } else if (value.is_number_integer()) {
    const int64_t number = value.get<int64_t>();
    if (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max()) {
      return "member \"" + path + "\": " + value.dump() + " is out of the 32-bit integer range";
    }
  } else {
    return Mismatch(path, "an integer", value);
  }
  out = value.get<int32_t>();
  return std::nullopt;
}

inline Failure ReadValue(const nlohmann::json& value, float& out, const std::string& path) {
  if (!value.is_number()) return Mismatch(path, "a number", value);
  const double number = value.get<double>();
  if (std::abs(number) > std::numeric_limits<float>::max()) {
    return "member \"" + path + "\": " + value.dump() + " is out of the float range";
  }
  out = static_cast<float>(number);
  return std::nullopt;
}

inline Failure ReadValue(const nlohmann::json& value, bool& out, const std::string& path) {
  if (!value.is_boolean()) return Mismatch(path, "true or false", value);
  out = value.get<bool>();
  return std::nullopt;
}

inline Failure ReadValue(const nlohmann::json& value, std::string& out, const std::string& path) {
  if (!value.is_string()) return Mismatch(path, "text", value);
  out = value.get<std::string>();
  return std::nullopt;
}

template <JsonRecord Record>
Failure ReadValue(const nlohmann::json& value, Record& out, const std::string& path);

// Arrays replace the member's whole value; each element starts from its type's construction value.
template <class Element>
Failure ReadValue(const nlohmann::json& value, std::vector<Element>& out, const std::string& path) {
  if (!value.is_array()) return Mismatch(path, "an array", value);
  std::vector<Element> elements;
  elements.reserve(value.size());
  for (size_t i = 0; i < value.size(); ++i) {
    Element element{};
    if (auto failure = ReadValue(value[i], element, path + "[" + std::to_string(i) + "]")) return failure;
    elements.push_back(std::move(element));
  }
  out = std::move(elements);
  return std::nullopt;
}

}  // namespace json_detail

// The members of one record type: names matched exactly, each bound to a data member. Members absent
// from the text keep the record's current values; members the record does not declare are ignored.
template <class Record>
class JsonFields {
 public:
  template <class Member>
  JsonFields& Add(std::string name, Member Record::*member) {
    entries.push_back(
        {std::move(name), [member](const nlohmann::json& value, Record& record, const std::string& path) {
           return json_detail::ReadValue(value, record.*member, path);
         }});
    return *this;
  }

  // Reads the declared members of `object` into `record`; `prefix` is the path of the record itself.
  json_detail::Failure ReadMembers(const nlohmann::json& object, Record& record,
                                   const std::string& prefix) const {
    if (!object.is_object()) {
      return prefix.empty() ? "the JSON text is not an object"
                            : json_detail::Mismatch(prefix, "an object", object);
    }
    for (const Entry& entry : entries) {
      const auto found = object.find(entry.name);
      if (found == object.end()) continue;
      const std::string path = prefix.empty() ? entry.name : prefix + "." + entry.name;
      if (auto failure = entry.read(*found, record, path)) return failure;
    }
    return std::nullopt;
  }

 private:
  struct Entry {
    std::string name;
    std::function<json_detail::Failure(const nlohmann::json&, Record&, const std::string&)> read;
  };
  std::vector<Entry> entries;
};

namespace json_detail {

template <JsonRecord Record>
Failure ReadValue(const nlohmann::json& value, Record& out, const std::string& path) {
  JsonFields<Record> fields;
  Record::Describe(fields);
  return fields.ReadMembers(value, out, path);
}

}  // namespace json_detail
}  // namespace cp
