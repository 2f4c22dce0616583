/*
 * Runs scenarios inside the test process and gives tests their trace as text, as parsed lines or
 * as an error message. Both ways in restore the statics before parsing, so tests do not affect
 * each other through them.
 */
#include "TraceRun.h"

#include <sstream>

#include "runner/ScenarioError.h"
#include "runner/SessionStatics.h"
#include "runner/SimSession.h"

namespace catpack::test {
namespace {

// Every run in this process starts from the statics as they were before the first.
void FreshSession() {
  // Built on the first call only, so it must come before any session changes the statics.
  static const SessionStatics statics;
  statics.Restore();
}

}  // namespace

std::string TraceText(const nlohmann::json& document) {
  FreshSession();
  const Scenario scenario = Scenario::Parse(document, "scenario.json");
  std::ostringstream out;
  SimSession session(scenario, out);
  session.Run();
  return out.str();
}

std::vector<nlohmann::json> Trace(const nlohmann::json& scenario) {
  std::vector<nlohmann::json> lines;
  std::istringstream in(TraceText(scenario));
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

std::size_t Find(const std::vector<nlohmann::json>& lines, const nlohmann::json& pattern, std::size_t from) {
  for (std::size_t i = from; i < lines.size(); ++i) {
    bool all = true;
    // A missing key is ruled out before it is read, as reading one from a const object is
    // undefined. Nested values must match whole.
    for (auto& [key, value] : pattern.items()) all = all && lines[i].contains(key) && lines[i][key] == value;
    if (all) return i;
  }
  return lines.size();
}

std::string ScenarioProblem(const nlohmann::json& document) {
  FreshSession();
  try {
    const Scenario scenario = Scenario::Parse(document, "scenario.json");
    std::ostringstream out;
    // Building the session is part of the check, as its errors are caught here too.
    SimSession session(scenario, out);
  } catch (const ScenarioError& error) {
    return error.what();
  }
  return "";
}

}  // namespace catpack::test
