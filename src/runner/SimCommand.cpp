/*
 * Reads a scenario path and an optional trace path from the command line, opens the output, then
 * loads the scenario and plays it in a SimSession. Scenario and content errors become a message on
 * stderr and exit code 1, while a UsageError passes up to the caller.
 */
#include "runner/SimCommand.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "platform/content/ContentError.h"
#include "runner/CommandLine.h"
#include "runner/ScenarioError.h"
#include "runner/SimSession.h"

namespace catpack {
namespace {

int Fail(const std::string& message) {
  std::fprintf(stderr, "catpack sim: %s\n", message.c_str());
  return 1;
}

}  // namespace

const char* SimHelp() {
  return "usage: catpack sim SCENARIO.json [--trace OUT.jsonl]\n"
         "Plays the scenario without a window, with a fixed clock, and writes a JSON Lines trace\n"
         "of what happened (docs/runner.md has both formats). The same scenario gives the same trace.\n"
         "  --trace OUT.jsonl  write the trace to this file instead of standard output\n";
}

int SimCommand(int argc, char** argv) {
  std::string scenarioFile, traceFile;
  CommandLine line(argc, argv);
  while (line.Next()) {
    if (line.Arg() == "--trace")
      traceFile = line.Value();
    else if (!line.IsFlag() && scenarioFile.empty())
      scenarioFile = line.Arg();
    else
      line.Unknown();
  }
  if (scenarioFile.empty()) throw UsageError("a scenario file must be given (catpack sim SCENARIO.json)");
  std::ofstream file;
  if (!traceFile.empty()) {
    // Opened before the scenario is loaded, so an unwritable path is reported without playing
    // anything.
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
  // Stream error flags stay set, so a write that failed anywhere in the run still shows here.
  return trace ? 0 : Fail("the trace could not be written");
}

}  // namespace catpack
