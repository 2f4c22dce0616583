#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace cp {

// Reads the members of one JSON object of a config file. Absent members give the fallback; a member of the
// wrong kind throws ServiceError naming the file and the member's full path (e.g. "testAds.banner.fill").
class ConfigReader {
 public:
  ConfigReader(const nlohmann::json& object, std::string source, std::string path = {});

  // Parses `text` as a JSON object; throws ServiceError naming `source` otherwise.
  static nlohmann::json ParseObject(std::string_view text, const std::string& source);

  double Number(std::string_view member, double fallback) const;
  // Like Number, but null (or absence with no fallback) gives no value.
  std::optional<double> OptionalNumber(std::string_view member, std::optional<double> fallback) const;
  // A number in [low, high].
  double Range(std::string_view member, double fallback, double low, double high) const;
  bool Bool(std::string_view member, bool fallback) const;
  std::string Text(std::string_view member, std::string fallback) const;
  // A nested object; absent gives an empty one.
  ConfigReader Object(std::string_view member) const;
  [[noreturn]] void Fail(std::string_view member, std::string_view problem) const;

 private:
  const nlohmann::json* Find(std::string_view member) const;

  const nlohmann::json& object;
  std::string source;
  std::string path;
};

}  // namespace cp
