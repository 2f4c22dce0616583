#include "runner/SimCommand.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "platform/content/ContentError.h"
#include "runner/ScenarioError.h"
#include "runner/SimSession.h"

namespace catpack {
namespace {

int SimUsage() {
  std::fprintf(stderr, "usage: catpack sim SCENARIO.json [--trace OUT.jsonl]\n");
  return 2;
}

int Fail(const std::string& message) {
  std::fprintf(stderr, "catpack sim: %s\n", message.c_str());
  return 1;
}

}  // namespace

int SimCommand(int argc, char** argv) {
  std::string scenarioFile, traceFile;
  for (int i = 0; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--trace" && i + 1 < argc)
      traceFile = argv[++i];
    else if (!arg.starts_with("--") && scenarioFile.empty())
      scenarioFile = arg;
    else
      return SimUsage();
  }
  if (scenarioFile.empty()) return SimUsage();
  std::ofstream file;
  if (!traceFile.empty()) {
    file.open(traceFile, std::ios::binary | std::ios::trunc);
    if (!file) return Fail(traceFile + ": cannot be written");
  }
  std::ostream& trace = traceFile.empty() ? std::cout : file;
  try {
    const Scenario scenario = Scenario::Load(scenarioFile);
    SimSession session(scenario, trace);
    session.Run();
  } catch (const ScenarioError& error) {
    return Fail(error.what());
  } catch (const cp::ContentError& error) {
    return Fail(error.what());
  }
  return trace ? 0 : Fail("the trace could not be written");
}

}  // namespace catpack
