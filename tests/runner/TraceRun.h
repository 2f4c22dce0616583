#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace catpack::test {

// Runs a scenario in this process as `catpack sim` would, as a fresh app start, and returns its trace text.
std::string TraceText(const nlohmann::json& scenario);
// The same, one parsed JSON value per line.
std::vector<nlohmann::json> Trace(const nlohmann::json& scenario);

// The index of the first line at or after `from` whose members include every member of `pattern`
// (compared as JSON); lines.size() when there is none.
std::size_t Find(const std::vector<nlohmann::json>& lines, const nlohmann::json& pattern,
                 std::size_t from = 0);

// Finds each pattern (as Find does) after the one before it; fails naming the first one missing.
void ExpectInOrder(const std::vector<nlohmann::json>& lines, const std::vector<nlohmann::json>& patterns);

// A scenario straight into a run past the tutorial, with every part the generator places forced to `part`
// (add "until" and the rest).
nlohmann::json ForcedPartRun(const std::string& part);

// The message of the ScenarioError a scenario gives before it runs, or "" when it is accepted.
std::string ScenarioProblem(const nlohmann::json& scenario);

}  // namespace catpack::test
