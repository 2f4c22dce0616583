#pragma once
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "runner/ScenarioError.h"

namespace catpack {

// Typed access to the members of one JSON object of a scenario, with errors that name the file and the
// member's path ("scenario.json: services.fetch: must be a text").
class JsonMembers {
 public:
  JsonMembers(const nlohmann::json& object, std::string source, std::string path);

  // Fails on any member not in `known`.
  void AllowOnly(std::initializer_list<std::string_view> known) const;

  bool Has(std::string_view name) const { return object.contains(name); }
  const nlohmann::json& Get(std::string_view name) const { return object.at(std::string(name)); }
  std::string PathOf(std::string_view name) const {
    return path.empty() ? std::string(name) : path + "." + std::string(name);
  }

  long Int(std::string_view name, long fallback, long min, long max) const;
  double Number(std::string_view name, double fallback, double min) const;
  bool Bool(std::string_view name, bool fallback) const;
  std::string Text(std::string_view name, std::string fallback) const;
  // The member must be there.
  void Require(std::string_view name) const;

  [[noreturn]] void Fail(std::string_view name, std::string_view problem) const;
  [[noreturn]] static void Fail(const std::string& source, const std::string& path, std::string_view problem);

  const std::string& Source() const { return source; }

 private:
  const nlohmann::json& object;
  std::string source;
  std::string path;
};

}  // namespace catpack
