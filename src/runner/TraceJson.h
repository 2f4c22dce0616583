#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace catpack {

// JSON text that is the same for the same values on every run and machine: members in their stored order,
// integers as integers, a number that is exactly a float in the float's shortest form (0.7f gives 0.7, not
// 0.699999988), other numbers in the double's shortest form, and infinities and NaN as null.
class TraceJson {
 public:
  static void Append(std::string& out, const nlohmann::ordered_json& value);
  static void Append(std::string& out, const nlohmann::json& value);
  static void AppendNumber(std::string& out, double value);
  static void AppendNumber(std::string& out, float value);
  static void AppendString(std::string& out, std::string_view text);
  static std::string Text(const nlohmann::ordered_json& value);

 private:
  template <class Json>
  static void AppendValue(std::string& out, const Json& value);
};

}  // namespace catpack
